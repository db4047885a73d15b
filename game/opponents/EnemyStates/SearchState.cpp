/*
 * Runs to a remembered player position and moves that goal only when the player is heard but not
 * seen. Reaching it with the player unseen or out of range ends in idle; a player who stays
 * attackable long enough, or who can be chased, ends the search sooner.
 */
#include "game/opponents/EnemyStates/SearchState.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyStates/AttackState.h"
#include "game/opponents/OpponentMotion.h"

namespace Warden::EnemyStates {

void SearchState::OnEnter() {
  engine::NavMeshAgent* agent = host.Agent();
  agent->Speed = EnemyBehaviour::MaxRunSpeed;
  agent->Acceleration = EnemyBehaviour::MaxRunAcceleration;
  host.ResumeNavMeshAgent();
  host.SetForwardAnimatorParameter(1);
  host.SetStrafeAnimatorParameter(0);
  RecalculateDestination();
  expiredTimeToAttackState = timeToStop;
}

void SearchState::OnUpdate() {
  host.LookAtLerp(host.Agent()->SteeringTarget(), OpponentMotion::LookRate);
  if (CanChangeStateToIdle())
    host.ChangeState(host.idleState.get());
  else if (CanChangeStateToAttack())
    host.ChangeState(host.attackState.get());
  else if (host.CanChangeStateToChase())
    host.ChangeState(host.chaseState.get());
  else if (IsNeedRecalculation())
    RecalculateDestination();
}

void SearchState::RecalculateDestination() {
  // Kept as a snapshot, so the idle test measures against the searched spot and not the moving
  // player.
  playerPosition = host.PlayerPosition();
  host.Agent()->SetDestination(playerPosition);
}

bool SearchState::CanChangeStateToIdle() {
  return glm::distance(playerPosition, host.transform()->Position()) <= stopDistance &&
         (!host.IsPlayerNoticedByRaycast() || host.GetDistanceToPlayer() >= host.MaxPlayerDetectionRadius);
}

// The attack conditions must hold without a break, as one failed check restarts the countdown. If
// timeToStop were 1 and frames took 0.25 s, it would pass 0.75, 0.5, 0.25 and 0, and allow the
// attack on the fifth frame.
bool SearchState::CanChangeStateToAttack() {
  if (!host.CanChangeStateToAttack()) {
    expiredTimeToAttackState = timeToStop;
    return false;
  }
  expiredTimeToAttackState -= host.GetTime().DeltaTime();
  return expiredTimeToAttackState < 0;
}

bool SearchState::IsNeedRecalculation() { return host.IsPlayerNoiseDetected() && !host.IsPlayerNoticedByRaycast(); }

}  // namespace Warden::EnemyStates
