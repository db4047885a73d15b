/*
 * Compares two directions by heading and elevation in degrees, then turns a share of each
 * difference into clamped pixels; nothing is kept between calls.
 */
#include "game/autoplay/BotAim.h"

#include <algorithm>
#include <cmath>

namespace Warden {
namespace {

// With x first, zero lies along +Z and angles grow toward +X: (1, 0, 0) gives 90.
float Heading(const engine::Vector3& v) { return glm::degrees(std::atan2(v.x, v.z)); }

float Elevation(const engine::Vector3& v) {
  const float flat = std::sqrt(v.x * v.x + v.z * v.z);
  return glm::degrees(std::atan2(v.y, flat));
}

}  // namespace

float BotAim::YawError(const engine::Vector3& forward, const engine::Vector3& wanted) {
  // The difference is taken the short way round, so from 170 to -170 is 20, not -340.
  return engine::Mathf::DeltaAngle(Heading(forward), Heading(wanted));
}

float BotAim::PitchError(const engine::Vector3& forward, const engine::Vector3& wanted) {
  return Elevation(wanted) - Elevation(forward);
}

engine::Vector2 BotAim::MouseDelta(const engine::Vector3& forward, const engine::Vector3& wanted, float dt,
                                   engine::Vector2 degreesPerPixel) {
  if (dt <= 0 || degreesPerPixel.x == 0 || degreesPerPixel.y == 0) return engine::Vector2(0);
  // Mouse motion is a distance: a pixel turns the view by the same degrees in any frame.
  const float yawPixels = YawGain * YawError(forward, wanted) / degreesPerPixel.x;
  const float pitchPixels = PitchGain * PitchError(forward, wanted) / degreesPerPixel.y;
  // At 0.1 degrees per pixel, a 10 degree yaw error gives 0.5 * 10 / 0.1 = 50 pixels.
  return {std::clamp(yawPixels, -MaxPixels, MaxPixels), std::clamp(pitchPixels, -MaxPixels, MaxPixels)};
}

}  // namespace Warden
