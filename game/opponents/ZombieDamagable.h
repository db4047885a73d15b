#pragma once
// A zombie's body part that turns a player bullet into damage with its own multiplier.
#include "engine/core/Behaviour.h"
#include "game/player/BulletHitReceiver.h"

namespace Warden {

class ZombieDamagable : public engine::Behaviour, public BulletHitReceiver {
 public:
  /// Damage factor of this part.
  float _damageMultiplier = 1;

  /// Hands the bullet and the multiplier to the zombie above this part.
  void OnBulletHit(PlayerBullet* bullet) override;
};

}  // namespace Warden
