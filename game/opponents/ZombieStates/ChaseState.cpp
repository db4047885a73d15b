/*
 * Runs the zombie after the player, renewing the destination on every fourth frame, and hands over
 * to attack or search when either check passes.
 */
#include "game/opponents/ZombieStates/ChaseState.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/opponents/ZombieBehaviour.h"

namespace Warden::ZombieStates {

void ChaseState::OnEnter() {
  host.Agent()->Speed = ZombieBehaviour::MaxRunSpeed;
  host.SetBool(ZombieBehaviour::RunHash, true);
  host.ResumeNavMeshAgent();
  host.Agent()->SetDestination(host.PlayerPosition());
}

void ChaseState::OnExit() { host.SetBool(ZombieBehaviour::RunHash, false); }

void ChaseState::OnUpdate() {
  host.LookAtSteeringTarget();
  // Attack is tested first, so it wins in a frame where the player also counts as lost.
  if (host.CanChangeStateToAttack())
    host.ChangeState(host.attackState.get());
  else if (IsPlayerLost())
    host.ChangeState(host.searchState.get());
  else if (host.GetTime().FrameCount() % 4 == 0)
    host.Agent()->SetDestination(host.PlayerPosition());
}

bool ChaseState::IsPlayerLost() {
  // A player exactly at playerDetectionRadius is still held; with a radius of 10, 10 keeps the
  // chase and 10.1 ends it.
  return !host.IsPlayerNoticedByRaycast() || host.playerDetectionRadius < host.GetDistanceToPlayer();
}

}  // namespace Warden::ZombieStates
