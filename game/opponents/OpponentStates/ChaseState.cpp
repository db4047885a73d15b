/*
 * Keeps an opponent running after the player: entering sets the pace, gait and first destination,
 * and each update turns the opponent, then either leaves for attack or search or keeps the
 * destination fresh.
 */
#include "game/opponents/OpponentStates/ChaseState.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyStates/AttackState.h"
#include "game/opponents/ZombieBehaviour.h"

namespace Warden::OpponentStates {

template <class Host>
void ChaseState<Host>::OnEnter() {
  Host& host = this->host;
  host.SetAgentPace(Host::Pace.runSpeed);
  host.ShowGait(OpponentGait::Run);
  host.ResumeNavMeshAgent();
  // Set at once, because OnUpdate renews the destination only on every fourth frame.
  host.Agent()->SetDestination(host.PlayerPosition());
}

template <class Host>
void ChaseState<Host>::OnExit() {
  this->host.EndGait(OpponentGait::Run);
}

template <class Host>
void ChaseState<Host>::OnUpdate() {
  Host& host = this->host;
  host.LookAtSteeringTarget();
  // Attack is tested before loss, and the destination is renewed only when neither applies, in
  // frames whose number divides by 4, such as 8 and 12.
  if (host.CanChangeStateToAttack())
    host.ChangeState(host.attackState.get());
  else if (IsPlayerLost())
    host.ChangeState(host.searchState.get());
  else if (host.GetTime().FrameCount() % 4 == 0)
    host.Agent()->SetDestination(host.PlayerPosition());
}

template <class Host>
bool ChaseState<Host>::IsPlayerLost() {
  // A player exactly at the detection radius is not lost, which agrees with CanChangeStateToChase
  // accepting that distance.
  return !this->host.IsPlayerNoticedByRaycast() || this->host.DetectionRadius() < this->host.GetDistanceToPlayer();
}

template class ChaseState<EnemyBehaviour>;
template class ChaseState<ZombieBehaviour>;

}  // namespace Warden::OpponentStates
