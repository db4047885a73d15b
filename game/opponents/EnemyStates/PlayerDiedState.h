#pragma once
// The player is dead: stand still until revived.
#include "game/opponents/EnemyBehaviourState.h"

namespace Warden::EnemyStates {

class PlayerDiedState : public EnemyBehaviourState {
 public:
  using EnemyBehaviourState::EnemyBehaviourState;
  void OnEnter() override;
};

}  // namespace Warden::EnemyStates
