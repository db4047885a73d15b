#pragma once
// The buttons and axes of a game controller, named by their place on an Xbox-style pad.
namespace engine {

/// A pad button; A is the bottom face button, B the right one, X the left, Y the top.
enum class GamepadButton {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight,
  Count
};

/// A pad axis. Sticks read −1..1 with x right and y up (pushed away from the player); the
/// triggers read 0 (let go) .. 1 (pulled fully).
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

/// The device the player used last: prompts show its buttons.
enum class InputDevice { KeyboardMouse, Gamepad };

}  // namespace engine
