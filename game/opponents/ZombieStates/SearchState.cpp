/*
 * Runs the zombie to the player's last noted position, which noise updates while the raycast
 * misses the player. Getting there without the player in view and within the detection radius
 * leads to idle; otherwise attack or chase takes over when its check passes.
 */
#include "game/opponents/ZombieStates/SearchState.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/opponents/ZombieBehaviour.h"

namespace Warden::ZombieStates {

void SearchState::OnEnter() {
  host.Agent()->Speed = ZombieBehaviour::MaxRunSpeed;
  host.ResumeNavMeshAgent();
  host.SetBool(ZombieBehaviour::RunHash, true);
  RecalculateDestination();
  expiredTimeToAttackState = timeToStop;
}

void SearchState::OnExit() { host.SetBool(ZombieBehaviour::RunHash, false); }

void SearchState::OnUpdate() {
  host.LookAtSteeringTarget();
  if (CanChangeStateToIdle())
    host.ChangeState(host.idleState.get());
  else if (CanChangeStateToAttack())
    host.ChangeState(host.attackState.get());
  else if (host.CanChangeStateToChase())
    host.ChangeState(host.chaseState.get());
  else if (host.IsPlayerNoiseDetected() && !host.IsPlayerNoticedByRaycast())
    RecalculateDestination();
}

void SearchState::RecalculateDestination() {
  // Kept so that the idle check measures against where the player was noted, not where they are
  // now.
  playerPosition = host.PlayerPosition();
  host.Agent()->SetDestination(playerPosition);
}

bool SearchState::CanChangeStateToIdle() {
  return glm::distance(playerPosition, host.transform()->Position()) <= stopDistance &&
         (!host.IsPlayerNoticedByRaycast() || host.GetDistanceToPlayer() >= host.playerDetectionRadius);
}

bool SearchState::CanChangeStateToAttack() {
  if (!host.CanChangeStateToAttack()) {
    expiredTimeToAttackState = timeToStop;
    return false;
  }
  // Attack must stay possible without a break, as a failed check refills the countdown. With
  // timeToStop at 1 and frames of 0.25 s, the fourth frame reaches 0 and the fifth switches.
  expiredTimeToAttackState -= host.GetTime().DeltaTime();
  return expiredTimeToAttackState < 0;
}

}  // namespace Warden::ZombieStates
