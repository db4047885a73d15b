#pragma once
// Turns "look along this direction" into the mouse motion of one frame, the way a player's hand
// closes in on a target: a share of the remaining error each frame, never a jump.
#include "engine/core/Math.h"

namespace Warden {

class BotAim {
 public:
  /// Share of the yaw error taken out per frame; the camera reacts to yaw at once.
  static constexpr float YawGain = 0.5f;
  /// Share of the pitch error fed per frame; smaller, as the camera eases into its pitch.
  static constexpr float PitchGain = 0.12f;
  /// Largest motion of one frame, pixels.
  static constexpr float MaxPixels = 400;

  /// Mouse motion (pixels, x right, y up) that turns a camera looking along `forward` toward
  /// `wanted` in a frame of `dt` seconds, when a pixel turns the view by `degreesPerPixel`
  /// (the desktop scheme's; y negative with invert Y). Nothing in a paused frame.
  static engine::Vector2 MouseDelta(const engine::Vector3& forward, const engine::Vector3& wanted, float dt,
                                    engine::Vector2 degreesPerPixel);

  /// Signed yaw from `forward` to `wanted` about +Y, degrees, positive to the right.
  static float YawError(const engine::Vector3& forward, const engine::Vector3& wanted);
  /// Pitch of `wanted` above `forward`, degrees, positive up.
  static float PitchError(const engine::Vector3& forward, const engine::Vector3& wanted);
};

}  // namespace Warden
