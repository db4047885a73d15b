/*
 * Releases a loot object through EnemyLoot when the enemy it belongs to dies.
 */
#include "game/opponents/EnemyAmmoPickUp.h"

#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyLoot.h"

namespace Warden {

void EnemyAmmoPickUp::Start() {
  // An enemy already assigned is kept; the parents are searched only for an empty reference.
  if (!enemy) enemy = GetComponentInParent<EnemyBehaviour>(true);
  if (enemy) enemy->onDied.Subscribe(this, [this] { OnEnemyDied(); });
}

void EnemyAmmoPickUp::OnEnemyDied() {
  engine::GameObject* loot = Items.Get();
  if (!loot || !enemy) return;
  EnemyLoot::Release(*loot, *enemy, true);
}

}  // namespace Warden
