/*
 * Stands still with both animation floats at 0 and polls for a reason to leave. Search is tested
 * first, then chase, then attack, and the first that holds wins.
 */
#include "game/opponents/EnemyStates/IdleState.h"

#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyStates/AttackState.h"

namespace Warden::EnemyStates {

void IdleState::OnEnter() {
  host.StopNavMeshAgent();
  host.SetForwardAnimatorParameter(0);
  host.SetStrafeAnimatorParameter(0);
}

void IdleState::OnUpdate() {
  if (host.CanChangeStateToSearch())
    host.ChangeState(host.searchState.get());
  else if (host.CanChangeStateToChase())
    host.ChangeState(host.chaseState.get());
  else if (host.CanChangeStateToAttack())
    host.ChangeState(host.attackState.get());
}

}  // namespace Warden::EnemyStates
