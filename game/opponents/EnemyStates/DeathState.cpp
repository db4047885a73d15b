/*
 * Shuts the soldier's movement down, starts its fall and announces the death. onDied serves the
 * soldier's own health bar and loot, EnemyKilled the wave generator. The timed removals of blood
 * and body come last.
 */
#include "game/opponents/EnemyStates/DeathState.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Events.h"
#include "game/opponents/EnemyBehaviour.h"

namespace Warden::EnemyStates {

void DeathState::OnEnter() {
  if (engine::CharacterController* controller = host.Controller()) controller->SetEnabled(false);
  if (engine::NavMeshAgent* agent = host.Agent()) agent->SetEnabled(false);
  if (host.DeathSettings.IsRagdolled) {
    // An enabled animator would keep posing the bones that physics is now to move.
    if (engine::Animator* animator = host.GetAnimator()) animator->SetEnabled(false);
    for (engine::Rigidbody* body : host.GetComponentsInChildren<engine::Rigidbody>(true)) body->SetKinematic(false);
  } else {
    host.SetForwardAnimatorParameter(0);
    host.SetStrafeAnimatorParameter(0);
    if (engine::Animator* animator = host.GetAnimator()) animator->SetTrigger(host.AnimatorParameters.DieHash);
  }
  // Goes before EnemyKilled: the health bar's check for remaining waves needs this soldier still
  // in the generator's count.
  host.onDied.Raise();
  Corvid::Events::EnemyKilled.Call(&host);
  engine::Engine& engine = host.GetEngine();
  if (engine::ParticleSystem* blood = host.BloodEffect.Get())
    engine.Destroy(blood->gameObject(), blood->Settings.Duration);
  engine.Destroy(host.gameObject(), host.DeathSettings.EnemyDieTime);
}

}  // namespace Warden::EnemyStates
