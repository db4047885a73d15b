#pragma once
// Stands still and waits until the player is heard or seen.
#include "game/opponents/EnemyBehaviourState.h"

namespace Warden::EnemyStates {

class IdleState : public EnemyBehaviourState {
 public:
  using EnemyBehaviourState::EnemyBehaviourState;
  void OnEnter() override;
  void OnUpdate() override;
};

}  // namespace Warden::EnemyStates
