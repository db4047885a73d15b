/*
 * Keeps an opponent standing until the player's distance, noise and visibility send it to search,
 * chase or attack.
 */
#include "game/opponents/OpponentStates/IdleState.h"

#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyStates/AttackState.h"
#include "game/opponents/ZombieBehaviour.h"

namespace Warden::OpponentStates {

template <class Host>
void IdleState<Host>::OnEnter() {
  this->host.StopNavMeshAgent();
  this->host.ShowGait(OpponentGait::Stand);
}

template <class Host>
void IdleState<Host>::OnUpdate() {
  Host& host = this->host;
  // The first match wins. Search needs the player out of sight while chase and attack need a clear
  // line, so the order matters only between those two.
  if (host.CanChangeStateToSearch())
    host.ChangeState(host.searchState.get());
  else if (host.CanChangeStateToChase())
    host.ChangeState(host.chaseState.get());
  else if (host.CanChangeStateToAttack())
    host.ChangeState(host.attackState.get());
}

template class IdleState<EnemyBehaviour>;
template class IdleState<ZombieBehaviour>;

}  // namespace Warden::OpponentStates
