/*
 * Runs to a remembered player position instead of tracking the player live. The point is refreshed
 * only while the player is heard but not seen; once the player is visible, the attack and chase
 * checks take over. Each update tests idle, attack, chase and refresh in that order and acts on
 * the first that holds.
 */
#include "game/opponents/OpponentStates/SearchState.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyStates/AttackState.h"
#include "game/opponents/ZombieBehaviour.h"

namespace Warden::OpponentStates {

template <class Host>
void SearchState<Host>::OnEnter() {
  this->host.SetAgentPace(Host::Pace.runSpeed);
  this->host.ResumeNavMeshAgent();
  this->host.ShowGait(OpponentGait::Run);
  RecalculateDestination();
  // A fresh countdown for each search; a value left from the last one could allow an attack too
  // early.
  expiredTimeToAttackState = timeToStop;
}

template <class Host>
void SearchState<Host>::OnExit() {
  this->host.EndGait(OpponentGait::Run);
}

template <class Host>
void SearchState<Host>::OnUpdate() {
  Host& host = this->host;
  host.LookAtSteeringTarget();
  // Because the chain stops at the first match, the attack countdown inside CanChangeStateToAttack
  // advances only on updates where idle was refused.
  if (CanChangeStateToIdle())
    host.ChangeState(host.idleState.get());
  else if (CanChangeStateToAttack())
    host.ChangeState(host.attackState.get());
  else if (host.CanChangeStateToChase())
    host.ChangeState(host.chaseState.get());
  else if (IsNeedRecalculation())
    RecalculateDestination();
}

template <class Host>
void SearchState<Host>::RecalculateDestination() {
  playerPosition = this->host.PlayerPosition();
  this->host.Agent()->SetDestination(playerPosition);
}

template <class Host>
bool SearchState<Host>::CanChangeStateToIdle() {
  Host& host = this->host;
  // Reaching the point is not enough: a player in plain sight and inside the detection radius
  // keeps the search alive.
  return glm::distance(playerPosition, host.transform()->Position()) <= stopDistance &&
         (!host.IsPlayerNoticedByRaycast() || host.GetDistanceToPlayer() >= host.DetectionRadius());
}

template <class Host>
bool SearchState<Host>::CanChangeStateToAttack() {
  if (!this->host.CanChangeStateToAttack()) {
    // One failed frame restarts the full countdown, so brief glimpses do not add up.
    expiredTimeToAttackState = timeToStop;
    return false;
  }
  // Has a side effect, so call it once per update. With frames of 0.125 s, 0.3 goes to 0.175, 0.05
  // and then -0.075, and the third frame attacks.
  expiredTimeToAttackState -= this->host.GetTime().DeltaTime();
  return expiredTimeToAttackState < 0;
}

template <class Host>
bool SearchState<Host>::IsNeedRecalculation() {
  return this->host.IsPlayerNoiseDetected() && !this->host.IsPlayerNoticedByRaycast();
}

template class SearchState<EnemyBehaviour>;
template class SearchState<ZombieBehaviour>;

}  // namespace Warden::OpponentStates
