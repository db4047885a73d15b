#pragma once
// An enemy soldier's bullet: hurts the player when it strikes the player, and is heard passing
// when it flies close by without striking him.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/player/AbstractBullet.h"

namespace Warden {

class EnemyBullet : public AbstractBullet {
 public:
  /// A bullet whose path passes this close to the player's chest is heard going by, metres.
  static constexpr float NearMissDistance = 2.5f;

  /// The enemy that fired it (set by the enemy's weapon).
  engine::Ref<engine::Transform> MasterOfBullet;

  void Awake() override;
  /// Plays the passing sound once, when this frame's stretch of the path went close by.
  void LateUpdate() override;

 protected:
  void OnBulletCollision(const engine::RaycastHit& hit) override;

 private:
  engine::Vector3 _last{0};  // where the bullet was at the end of the last frame
  bool _struckPlayer = false;
  bool _heard = false;
};

}  // namespace Warden
