#pragma once
// A soldier's body part that turns a player bullet into damage with its own multiplier.
#include "engine/core/Behaviour.h"
#include "game/player/BulletHitReceiver.h"

namespace Warden {

class EnemyBehaviour;

class EnemyDamagable : public engine::Behaviour, public BulletHitReceiver {
 public:
  /// Damage factor of this part (the head's is usually higher).
  float _damageMultiplier = 1;

  /// Hands the bullet and the multiplier to the soldier above this part.
  void OnBulletHit(PlayerBullet* bullet) override;

 protected:
  /// The soldier on this object or its nearest ancestor.
  EnemyBehaviour* Enemy() const;
};

}  // namespace Warden
