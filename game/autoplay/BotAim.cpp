#include "game/autoplay/BotAim.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace Warden {
namespace {

float Heading(const engine::Vector3& v) { return glm::degrees(std::atan2(v.x, v.z)); }

float Elevation(const engine::Vector3& v) {
  const float flat = std::sqrt(v.x * v.x + v.z * v.z);
  return glm::degrees(std::atan2(v.y, flat));
}

}  // namespace

float BotAim::YawError(const engine::Vector3& forward, const engine::Vector3& wanted) {
  return engine::Mathf::DeltaAngle(Heading(forward), Heading(wanted));
}

float BotAim::PitchError(const engine::Vector3& forward, const engine::Vector3& wanted) {
  return Elevation(wanted) - Elevation(forward);
}

engine::Vector2 BotAim::MouseDelta(const engine::Vector3& forward, const engine::Vector3& wanted, float dt) const {
  if (dt <= 0 || _sensitivity <= 0) return engine::Vector2(0);
  const float inputPerPixel = engine::Input::MouseAxisSensitivity * _sensitivity;
  // Yaw turns by input × factor × dt each frame; pitch by the input itself.
  const float yawPixels = YawGain * YawError(forward, wanted) / (inputPerPixel * YawPerInputSecond * dt);
  const float pitchPixels = PitchGain * PitchError(forward, wanted) / inputPerPixel;
  return {std::clamp(yawPixels, -MaxPixels, MaxPixels), std::clamp(pitchPixels, -MaxPixels, MaxPixels)};
}

}  // namespace Warden
