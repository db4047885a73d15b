#pragma once
// An enemy soldier's gun and how long its aim freezes before each shot.
#include "engine/core/Object.h"

namespace Warden {

class EnemyWeapon;

class EnemyWeaponSettings {
 public:
  /// The gun.
  engine::Ref<EnemyWeapon> Weapon;
  /// Seconds before each shot during which the aim stops following the player.
  float TimeBeforeShot = 0.1f;
};

}  // namespace Warden
