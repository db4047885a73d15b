/*
 * Holds the zombie still with its run and walk flags cleared, and leaves for the first of search,
 * chase or attack whose check passes.
 */
#include "game/opponents/ZombieStates/IdleState.h"

#include "game/opponents/ZombieBehaviour.h"

namespace Warden::ZombieStates {

void IdleState::OnEnter() {
  host.StopNavMeshAgent();
  host.SetBool(ZombieBehaviour::RunHash, false);
  host.SetBool(ZombieBehaviour::WalkHash, false);
}

void IdleState::OnUpdate() {
  if (host.CanChangeStateToSearch())
    host.ChangeState(host.searchState.get());
  else if (host.CanChangeStateToChase())
    host.ChangeState(host.chaseState.get());
  else if (host.CanChangeStateToAttack())
    host.ChangeState(host.attackState.get());
}

}  // namespace Warden::ZombieStates
