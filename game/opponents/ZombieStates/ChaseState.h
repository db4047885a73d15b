#pragma once
// Runs toward the player while it is seen beyond striking reach.
#include "game/opponents/ZombieBehaviourState.h"

namespace Warden::ZombieStates {

class ChaseState : public ZombieBehaviourState {
 public:
  using ZombieBehaviourState::ZombieBehaviourState;
  void OnEnter() override;
  void OnExit() override;
  void OnUpdate() override;
  /// Out of sight, or farther than the detection radius.
  bool IsPlayerLost();
};

}  // namespace Warden::ZombieStates
