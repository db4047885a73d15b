#pragma once
// The player is dead: stand still until revived.
#include "game/opponents/ZombieBehaviourState.h"

namespace Warden::ZombieStates {

class PlayerDiedState : public ZombieBehaviourState {
 public:
  using ZombieBehaviourState::ZombieBehaviourState;
  void OnEnter() override;
};

}  // namespace Warden::ZombieStates
