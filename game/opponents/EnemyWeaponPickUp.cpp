/*
 * Waits for the soldier's death, through the onDied subscription made in Start, and then hands the
 * carried loot object to EnemyLoot.
 */
#include "game/opponents/EnemyWeaponPickUp.h"

#include "engine/core/Log.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyLoot.h"

namespace Warden {

void EnemyWeaponPickUp::Start() {
  // A soldier set beforehand is kept; the search runs only without one.
  if (!enemy) enemy = GetComponentInParent<EnemyBehaviour>(true);
  if (enemy) enemy->onDied.Subscribe(this, [this] { OnEnemyDied(); });
}

void EnemyWeaponPickUp::OnEnemyDied() {
  engine::GameObject* loot = Item.Get();
  if (!loot || !enemy) return;
  EnemyLoot::Release(*loot, *enemy, true);
  engine::Log::Info("EnemyWeaponPickUp", "Enemy weapon loot dropped");
}

}  // namespace Warden
