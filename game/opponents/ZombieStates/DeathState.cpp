/*
 * Shuts the zombie down on entry: its controller and agent are disabled, the death clip is
 * triggered, listeners are told, and its objects are queued for delayed removal.
 */
#include "game/opponents/ZombieStates/DeathState.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "game/core/Events.h"
#include "game/opponents/ZombieBehaviour.h"

namespace Warden::ZombieStates {

void DeathState::OnEnter() {
  // A zombie lacking one of these components just skips that step.
  if (engine::CharacterController* controller = host.Controller()) controller->SetEnabled(false);
  if (engine::NavMeshAgent* agent = host.Agent()) agent->SetEnabled(false);
  if (engine::Animator* animator = host.GetAnimator()) animator->SetTrigger(ZombieBehaviour::DeathHash);
  host.onDied.Raise();
  Corvid::Events::ZobmieKilled.Call(&host);
  engine::Engine& engine = host.GetEngine();
  // The blood effect goes after its own particle duration, independently of the body's dieTime.
  if (engine::ParticleSystem* blood = host.bloodEffect.Get())
    engine.Destroy(blood->gameObject(), blood->Settings.Duration);
  engine.Destroy(host.gameObject(), host.dieTime);
}

}  // namespace Warden::ZombieStates
