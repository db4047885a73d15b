#pragma once
// Continuous input shared by every consumer: movement axes, look deltas and two held buttons.
// Whichever input scheme the scene holds writes it each frame; nothing here resets it.

namespace Warden {

class InputController {
 public:
  InputController() = delete;

  /// Forward (+) / back (−) movement, nominally −1..1.
  static float VerticalMovement() { return _verticalMovement; }
  static void SetVerticalMovement(float value) { _verticalMovement = value; }
  /// Right (+) / left (−) strafe, nominally −1..1.
  static float HorizontalMovement() { return _horizontalMovement; }
  static void SetHorizontalMovement(float value) { _horizontalMovement = value; }
  /// Look pitch delta of this frame, already scaled by the sensitivity.
  static float VerticalRotation() { return _verticalRotation; }
  static void SetVerticalRotation(float value) { _verticalRotation = value; }
  /// Look yaw delta of this frame, already scaled by the sensitivity.
  static float HorizontalRotation() { return _horizontalRotation; }
  static void SetHorizontalRotation(float value) { _horizontalRotation = value; }
  /// Whether the two look deltas are degrees to turn in this frame (a mouse: how far the hand
  /// moved) rather than rates the camera scales by the frame time (touch pads, sticks).
  static bool IsLookDistance() { return _isLookDistance; }
  static void SetIsLookDistance(bool value) { _isLookDistance = value; }
  /// Run is held.
  static bool IsRun() { return _isRun; }
  static void SetIsRun(bool value) { _isRun = value; }
  /// The vehicle brake is held.
  static bool IsBrakePressed() { return _isBrakePressed; }
  static void SetIsBrakePressed(bool value) { _isBrakePressed = value; }

 private:
  static inline float _verticalMovement = 0;
  static inline float _horizontalMovement = 0;
  static inline float _verticalRotation = 0;
  static inline float _horizontalRotation = 0;
  static inline bool _isLookDistance = false;
  static inline bool _isRun = false;
  static inline bool _isBrakePressed = false;
};

}  // namespace Warden
