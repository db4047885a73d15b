#pragma once
// Stands and shoots while the player is in sight; the aim freezes just before each shot.
#include "engine/core/Math.h"
#include "game/opponents/EnemyBehaviourState.h"

namespace Warden::EnemyStates {

class AttackState : public EnemyBehaviourState {
 public:
  using EnemyBehaviourState::EnemyBehaviourState;
  /// The aim follows the player (false during the freeze before a shot).
  bool canLookAtPlayer = true;
  /// The last point aimed at while following.
  engine::Vector3 lastShootPoint{0};
  /// Aim offsets above the player's feet, standing and crouching.
  engine::Vector3 playerStandOffset{0, 1.5f, 0};
  engine::Vector3 playerCrouchOffset{0, 1, 0};

  void OnEnter() override;
  void OnExit() override;
  void OnUpdate() override;
  /// Out of sight (distance does not matter).
  bool IsPlayerLost();
  /// The point to aim at: the tracked player, or the last tracked point while frozen.
  engine::Vector3 GetShootPoint();

 protected:
  /// The attack step; false when it switched state.
  bool UpdateAttack();

 private:
  void AimAndFire();
};

}  // namespace Warden::EnemyStates
