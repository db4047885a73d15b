/*
 * Halts the agent and blends both animation floats to 0 when the state begins.
 */
#include "game/opponents/EnemyStates/PlayerDiedState.h"

#include "game/opponents/EnemyBehaviour.h"

namespace Warden::EnemyStates {

void PlayerDiedState::OnEnter() {
  host.StopNavMeshAgent();
  host.SetForwardAnimatorParameter(0);
  host.SetStrafeAnimatorParameter(0);
}

}  // namespace Warden::EnemyStates
