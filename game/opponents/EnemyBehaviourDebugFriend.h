#pragma once
// Read-only view of one soldier's last perception, for drawing aids.
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace Warden {

class EnemyBehaviour;

class EnemyBehaviourDebugFriend {
 public:
  explicit EnemyBehaviourDebugFriend(const EnemyBehaviour& enemy) : _enemy(enemy) {}
  /// The last eye point.
  engine::Vector3 GetVisionPos() const;
  /// The last target point (the player's chest).
  engine::Vector3 GetPlayerVisionPos() const;
  /// What the last line of sight hit.
  engine::RaycastHit GetHitPos() const;
  /// The soldier is in its attack state.
  bool IsAttacking() const;

 private:
  const EnemyBehaviour& _enemy;
};

}  // namespace Warden
