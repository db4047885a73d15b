/*
 * Runs at the player for as long as the player is noticed and within MaxPlayerDetectionRadius.
 * Each update makes at most one choice: attack, search, or a refreshed destination.
 */
#include "game/opponents/EnemyStates/ChaseState.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyStates/AttackState.h"
#include "game/opponents/OpponentMotion.h"

namespace Warden::EnemyStates {

void ChaseState::OnEnter() {
  engine::NavMeshAgent* agent = host.Agent();
  agent->Speed = EnemyBehaviour::MaxRunSpeed;
  agent->Acceleration = EnemyBehaviour::MaxRunAcceleration;
  host.SetForwardAnimatorParameter(1);
  host.SetStrafeAnimatorParameter(0);
  host.ResumeNavMeshAgent();
  agent->SetDestination(host.PlayerPosition());
}

// The destination is renewed only on frames whose count divides by 4, such as 8 and 12; in between
// the agent keeps heading for the older position.
void ChaseState::OnUpdate() {
  host.LookAtLerp(host.Agent()->SteeringTarget(), OpponentMotion::LookRate);
  if (host.CanChangeStateToAttack())
    host.ChangeState(host.attackState.get());
  else if (IsPlayerLost())
    host.ChangeState(host.searchState.get());
  else if (host.GetTime().FrameCount() % 4 == 0)
    host.Agent()->SetDestination(host.PlayerPosition());
}

bool ChaseState::IsPlayerLost() {
  // The radius test is strict: with a radius of 150, a player at exactly 150 units is still
  // chased.
  return !host.IsPlayerNoticedByRaycast() || host.MaxPlayerDetectionRadius < host.GetDistanceToPlayer();
}

}  // namespace Warden::EnemyStates
