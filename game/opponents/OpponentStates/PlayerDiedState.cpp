/*
 * Halts the agent and drops to the standing gait on entry; no update of its own follows, so
 * leaving must be triggered from outside.
 */
#include "game/opponents/OpponentStates/PlayerDiedState.h"

#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/ZombieBehaviour.h"

namespace Warden::OpponentStates {

template <class Host>
void PlayerDiedState<Host>::OnEnter() {
  this->host.StopNavMeshAgent();
  this->host.ShowGait(OpponentGait::Stand);
}

template class PlayerDiedState<EnemyBehaviour>;
template class PlayerDiedState<ZombieBehaviour>;

}  // namespace Warden::OpponentStates
