#pragma once
// The end: the death clip, the kill notice, and the body removed later.
#include "game/opponents/ZombieBehaviourState.h"

namespace Warden::ZombieStates {

class DeathState : public ZombieBehaviourState {
 public:
  using ZombieBehaviourState::ZombieBehaviourState;
  void OnEnter() override;
};

}  // namespace Warden::ZombieStates
