#pragma once
// The end: the body falls or plays its death clip, is counted and removed later.
#include "game/opponents/EnemyBehaviourState.h"

namespace Warden::EnemyStates {

class DeathState : public EnemyBehaviourState {
 public:
  using EnemyBehaviourState::EnemyBehaviourState;
  void OnEnter() override;
};

}  // namespace Warden::EnemyStates
