#pragma once
// Strikes (through the attack clip) while the player is within reach; keeps its facing.
#include "game/opponents/ZombieBehaviourState.h"

namespace Warden::ZombieStates {

class AttackState : public ZombieBehaviourState {
 public:
  using ZombieBehaviourState::ZombieBehaviourState;
  void OnEnter() override;
  void OnExit() override;
  void OnUpdate() override;
};

}  // namespace Warden::ZombieStates
