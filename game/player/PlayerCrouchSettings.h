#pragma once
// The character controller's shape while crouching.
#include "engine/core/Math.h"

namespace Warden {

struct PlayerCrouchSettings {
  /// Controller height while crouching, units.
  float CharacterHeightCrouching = 1.2f;
  /// Controller centre while crouching, local units.
  engine::Vector3 CharacterCenterCrouching{0, 0.6f, 0};
};

}  // namespace Warden
