/*
 * Applies the damage first, so a killing shot has been dealt with before the headshot notice goes
 * out.
 */
#include "game/opponents/ZombieDamagableHead.h"

#include "game/core/Events.h"

namespace Warden {

void ZombieDamagableHead::OnBulletHit(PlayerBullet* bullet) {
  ZombieDamagable::OnBulletHit(bullet);
  Corvid::Events::ZombieHeadshot.Call();
}

}  // namespace Warden
