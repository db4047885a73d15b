#pragma once
// What the aiming tests share: a frame's time and a unit direction from yaw and pitch.
#include <cmath>

#include "engine/core/Math.h"

namespace aimtest {

constexpr float Dt = 1.0f / 60;

/// The unit direction `yawDegrees` right of +z and `pitchDegrees` up.
inline engine::Vector3 Along(float yawDegrees, float pitchDegrees) {
  const float yaw = glm::radians(yawDegrees), pitch = glm::radians(pitchDegrees);
  return {std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

}  // namespace aimtest
