#pragma once
// Runs toward the player while it is seen beyond the attack radius.
#include "game/opponents/EnemyBehaviourState.h"

namespace Warden::EnemyStates {

class ChaseState : public EnemyBehaviourState {
 public:
  using EnemyBehaviourState::EnemyBehaviourState;
  void OnEnter() override;
  void OnUpdate() override;
  /// Out of sight, or farther than the detection radius.
  bool IsPlayerLost();
};

}  // namespace Warden::EnemyStates
