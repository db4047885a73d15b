#pragma once
// An enemy soldier's bullet: hurts the player when it strikes the player.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/player/AbstractBullet.h"

namespace Warden {

class EnemyBullet : public AbstractBullet {
 public:
  /// The enemy that fired it (set by the enemy's weapon).
  engine::Ref<engine::Transform> MasterOfBullet;

 protected:
  void OnBulletCollision(const engine::RaycastHit& hit) override;
};

}  // namespace Warden
