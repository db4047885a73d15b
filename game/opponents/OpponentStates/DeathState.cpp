/*
 * Ends an opponent on entry: its controller and agent are disabled, the death is shown and
 * announced, and the removal of the blood effect and the body is scheduled.
 */
#include "game/opponents/OpponentStates/DeathState.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/ZombieBehaviour.h"

namespace Warden::OpponentStates {

template <class Host>
void DeathState<Host>::OnEnter() {
  Host& host = this->host;
  if (engine::CharacterController* controller = host.Controller()) controller->SetEnabled(false);
  if (engine::NavMeshAgent* agent = host.Agent()) agent->SetEnabled(false);
  host.PlayDeath();
  // Raised while the body still exists, so that a subscriber such as EnemyWeaponPickUp can release
  // its loot from the soldier.
  host.onDied.Raise();
  host.AnnounceDeath();
  engine::Engine& engine = host.GetEngine();
  if (engine::ParticleSystem* blood = host.Blood()) engine.Destroy(blood->gameObject(), blood->Settings.Duration);
  engine.Destroy(host.gameObject(), host.BodyLifetime());
}

template class DeathState<EnemyBehaviour>;
template class DeathState<ZombieBehaviour>;

}  // namespace Warden::OpponentStates
