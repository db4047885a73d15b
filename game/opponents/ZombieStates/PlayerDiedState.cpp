/*
 * Freezes the zombie on entry by stopping its agent and clearing the walk, run and attack flags.
 */
#include "game/opponents/ZombieStates/PlayerDiedState.h"

#include "game/opponents/ZombieBehaviour.h"

namespace Warden::ZombieStates {

void PlayerDiedState::OnEnter() {
  host.StopNavMeshAgent();
  host.SetBool(ZombieBehaviour::WalkHash, false);
  host.SetBool(ZombieBehaviour::RunHash, false);
  host.SetBool(ZombieBehaviour::AttackHash, false);
}

}  // namespace Warden::ZombieStates
