/*
 * Stands the zombie still with the attack flag raised until the chase check passes or, failing
 * that, until the raycast no longer finds the player.
 */
#include "game/opponents/ZombieStates/AttackState.h"

#include "game/opponents/ZombieBehaviour.h"

namespace Warden::ZombieStates {

void AttackState::OnEnter() {
  host.SetBool(ZombieBehaviour::AttackHash, true);
  host.StopNavMeshAgent();
}

void AttackState::OnExit() { host.SetBool(ZombieBehaviour::AttackHash, false); }

void AttackState::OnUpdate() {
  if (host.CanChangeStateToChase())
    host.ChangeState(host.chaseState.get());
  else if (!host.IsPlayerNoticedByRaycast())
    host.ChangeState(host.searchState.get());
}

}  // namespace Warden::ZombieStates
