/*
 * Forwards a hit to the zombie found among its parents, adding this part's multiplier; without
 * one, nothing happens.
 */
#include "game/opponents/ZombieDamagable.h"

#include "game/opponents/ZombieBehaviour.h"

namespace Warden {

void ZombieDamagable::OnBulletHit(PlayerBullet* bullet) {
  if (auto* zombie = GetComponentInParent<ZombieBehaviour>(true)) zombie->OnBulletHit(bullet, _damageMultiplier);
}

}  // namespace Warden
