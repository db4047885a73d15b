#pragma once
// The player's grenades: what is thrown, from where, and how many are left.
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"

namespace Warden {

struct PlayerGrenadeSettings {
  /// The grenade created for a throw.
  const engine::Prefab* GrenadeTemplate = nullptr;
  /// Spawn pose of the grenade and start of the predicted path.
  engine::Ref<engine::Transform> GrenadePosition;
  /// The arm bone the grenade hangs from while held.
  engine::Ref<engine::Transform> GrenadeArmParent;
  /// Grenades left.
  int totalGrenade = 0;
};

}  // namespace Warden
