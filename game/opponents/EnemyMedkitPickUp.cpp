/*
 * Waits for the soldier's death signal, then hands the loot child to EnemyLoot without a radar
 * marker.
 */
#include "game/opponents/EnemyMedkitPickUp.h"

#include "engine/core/Log.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyLoot.h"

namespace Warden {

void EnemyMedkitPickUp::Start() {
  // A soldier assigned beforehand is kept; the lookup is only a fallback.
  if (!enemy) enemy = GetComponentInParent<EnemyBehaviour>(true);
  if (enemy) enemy->onDied.Subscribe(this, [this] { OnEnemyDied(); });
}

void EnemyMedkitPickUp::OnEnemyDied() {
  engine::GameObject* loot = Items.Get();
  if (!loot || !enemy) return;
  EnemyLoot::Release(*loot, *enemy, false);
  engine::Log::Info("EnemyMedkitPickUp", "Enemy MedKit dropped");
}

}  // namespace Warden
