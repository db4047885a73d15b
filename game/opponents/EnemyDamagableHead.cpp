/*
 * Runs the ordinary part damage first, then raises the headshot count before EnemyHeadshot is
 * called.
 */
#include "game/opponents/EnemyDamagableHead.h"

#include "game/core/Events.h"
#include "game/mission/GameManager.h"

namespace Warden {

void EnemyDamagableHead::OnBulletHit(PlayerBullet* bullet) {
  EnemyDamagable::OnBulletHit(bullet);
  GameManager::headShotCount += 1;
  Corvid::Events::EnemyHeadshot.Call();
}

}  // namespace Warden
