#pragma once
// A zombie's head: damage as any part, then the HUD's headshot notice (not counted for the mission).
#include "game/opponents/ZombieDamagable.h"

namespace Warden {

class ZombieDamagableHead : public ZombieDamagable {
 public:
  /// Damage, then ZombieHeadshot.
  void OnBulletHit(PlayerBullet* bullet) override;
};

}  // namespace Warden
