#pragma once
// A soldier carrying a med kit: released where the soldier dies.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace Warden {

class EnemyBehaviour;

class EnemyMedkitPickUp : public engine::Behaviour {
 public:
  /// The hidden loot child of the soldier.
  engine::Ref<engine::GameObject> Items;
  /// The soldier (taken from this object or above when it starts).
  engine::Ref<EnemyBehaviour> enemy;

  /// Subscribes to the soldier's death.
  void Start() override;

 private:
  void OnEnemyDied();
};

}  // namespace Warden
