#pragma once
// Turns "look along this direction" into the mouse motion of one frame, the way a player's hand
// closes in on a target: a share of the remaining error each frame, never a jump.
#include "engine/core/Math.h"

namespace Warden {

class BotAim {
 public:
  /// Degrees of camera yaw per unit of look input per second on foot (the camera's own factor).
  static constexpr float YawPerInputSecond = 10;
  /// Share of the yaw error taken out per frame; the camera reacts to yaw at once.
  static constexpr float YawGain = 0.5f;
  /// Share of the pitch error fed per frame; smaller, as the camera eases into its pitch.
  static constexpr float PitchGain = 0.12f;
  /// Largest motion of one frame, pixels.
  static constexpr float MaxPixels = 400;

  /// `mouseSensitivity`: the desktop scheme's multiplier of the mouse axes.
  explicit BotAim(float mouseSensitivity) : _sensitivity(mouseSensitivity) {}

  /// Mouse motion (pixels, x right, y up) that turns a camera looking along `forward` toward
  /// `wanted` in a frame of `dt` seconds.
  engine::Vector2 MouseDelta(const engine::Vector3& forward, const engine::Vector3& wanted, float dt) const;

  /// Signed yaw from `forward` to `wanted` about +Y, degrees, positive to the right.
  static float YawError(const engine::Vector3& forward, const engine::Vector3& wanted);
  /// Pitch of `wanted` above `forward`, degrees, positive up.
  static float PitchError(const engine::Vector3& forward, const engine::Vector3& wanted);

 private:
  float _sensitivity;
};

}  // namespace Warden
