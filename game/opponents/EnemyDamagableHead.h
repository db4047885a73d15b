#pragma once
// A soldier's head: damage as any part, then a headshot for the mission and the HUD.
#include "game/opponents/EnemyDamagable.h"

namespace Warden {

class EnemyDamagableHead : public EnemyDamagable {
 public:
  /// Damage, then the mission's headshot count and EnemyHeadshot (also on a dying soldier).
  void OnBulletHit(PlayerBullet* bullet) override;
};

}  // namespace Warden
