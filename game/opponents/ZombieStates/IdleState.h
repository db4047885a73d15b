#pragma once
// Stands until the player is heard or seen.
#include "game/opponents/ZombieBehaviourState.h"

namespace Warden::ZombieStates {

class IdleState : public ZombieBehaviourState {
 public:
  using ZombieBehaviourState::ZombieBehaviourState;
  void OnEnter() override;
  void OnUpdate() override;
};

}  // namespace Warden::ZombieStates
