#pragma once
// Walks to where the player was heard until it is found or the spot is reached.
#include "engine/core/Math.h"
#include "game/opponents/EnemyBehaviourState.h"

namespace Warden::EnemyStates {

class SearchState : public EnemyBehaviourState {
 public:
  using EnemyBehaviourState::EnemyBehaviourState;
  /// Within this distance of the remembered point the search ends, units.
  static constexpr float stopDistance = 0.5f;
  /// Seconds the attack condition must hold before attacking.
  static constexpr float timeToStop = 0.3f;
  /// The remembered target.
  engine::Vector3 playerPosition{0};
  /// Seconds left of the attack debounce.
  float expiredTimeToAttackState = timeToStop;

  void OnEnter() override;
  void OnUpdate() override;
  /// Remember the player's position and walk there.
  void RecalculateDestination();
  bool CanChangeStateToIdle();
  /// The attack predicate, held continuously for timeToStop.
  bool CanChangeStateToAttack();
  /// Heard but not seen.
  bool IsNeedRecalculation();
};

}  // namespace Warden::EnemyStates
