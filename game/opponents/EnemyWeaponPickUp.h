#pragma once
// A soldier carrying a weapon: released where the soldier dies, as a weapon pickup.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace Warden {

class EnemyBehaviour;

class EnemyWeaponPickUp : public engine::Behaviour {
 public:
  /// The hidden loot child of the soldier (a WeaponPickUp object).
  engine::Ref<engine::GameObject> Item;
  /// The soldier (taken from this object or above when it starts).
  engine::Ref<EnemyBehaviour> enemy;

  /// Subscribes to the soldier's death.
  void Start() override;

 private:
  void OnEnemyDied();
};

}  // namespace Warden
