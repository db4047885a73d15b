/*
 * Forwards a bullet hit from a body part to its soldier; a part without one ignores the hit.
 */
#include "game/opponents/EnemyDamagable.h"

#include "game/opponents/EnemyBehaviour.h"

namespace Warden {

EnemyBehaviour* EnemyDamagable::Enemy() const { return GetComponentInParent<EnemyBehaviour>(true); }

void EnemyDamagable::OnBulletHit(PlayerBullet* bullet) {
  if (EnemyBehaviour* enemy = Enemy()) enemy->OnBulletHit(bullet, _damageMultiplier);
}

}  // namespace Warden
