/*
 * Gives an enemy soldier its states, animation and reaction to bullets. Awake builds the states
 * and announces the soldier, OnBulletHit turns damage into a change of state, and the animator
 * methods blend its gait. The child rigidbodies stay kinematic from Awake until a ragdoll death
 * releases them.
 */
#include "game/opponents/EnemyBehaviour.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Events.h"
#include "game/opponents/EnemyStates/AttackState.h"
#include "game/opponents/EnemyStates/StrafeAttackState.h"
#include "game/opponents/EnemyWeapon.h"
#include "game/player/PlayerBullet.h"

namespace Warden {

using Corvid::Events;
namespace States = EnemyStates;

EnemyBehaviour::EnemyBehaviour() = default;
EnemyBehaviour::~EnemyBehaviour() = default;

void EnemyBehaviour::Awake() {
  CreateStates();
  // The choice is made once, here; changing AttackMotion afterwards does not swap the state
  // object.
  if (AI_Behaviour.AttackMotion != AttackMotion::None)
    attackState = std::make_unique<States::StrafeAttackState>(*this);
  else
    attackState = std::make_unique<States::AttackState>(*this);
  BindComponents();
  InitializeStartState();
  SetKinematic(true);
  // Raised after the states and components are set up, so listeners receive a soldier that already
  // has them.
  Events::EnemyCreated.Call(this);
  SubscribeToPlayerLife();
}

void EnemyBehaviour::SetKinematic(bool kinematic) {
  for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>(true)) body->SetKinematic(kinematic);
}

// The spine is turned after the animation has posed it; done earlier, the clip's pose would
// replace the turn.
void EnemyBehaviour::OnAfterAnimation() { UpdateSpineIK(); }

void EnemyBehaviour::UpdateSpineIK() {
  engine::Transform* spine = SettingsIK.Spine.Get();
  if (!updateSpineIK || !spine) return;
  spine->LookAt(spineIKLookAt);
  // LookAt aims the bone's forward axis, and the offset is multiplied on the right, so it turns
  // the spine about its own axes after aiming.
  spine->SetLocalRotation(spine->LocalRotation() * engine::Mathf::Euler(SettingsIK.SpineRotation));
}

void EnemyBehaviour::SetForwardAnimatorParameter(float value) {
  TweenParameter(forwardAnimParamSequenceID, AnimatorParameters.ForwardHash, value);
}

void EnemyBehaviour::SetStrafeAnimatorParameter(float value) {
  TweenParameter(strafeAnimParamSequenceID, AnimatorParameters.StrafeHash, value);
}

void EnemyBehaviour::TweenParameter(std::string_view sequence, const std::string& parameter, float value) {
  // Ends the earlier tween of this parameter, else two would write it at the same time with
  // different targets.
  KillSequence(sequence, false);
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  // The tween outlives this call, so it holds a reference it can test and its own copy of the
  // parameter name.
  engine::Ref<engine::Animator> target = animator;
  auto get = [target, parameter] { return target ? target->GetFloat(parameter) : 0.0f; };
  auto set = [target, parameter](float v) {
    if (target) target->SetFloat(parameter, v);
  };
  Sequence(Tweens().To(get, set, value, 0.3f)).SetId(sequence);
}

void EnemyBehaviour::ShowGait(OpponentGait gait) {
  SetForwardAnimatorParameter(gait == OpponentGait::Stand ? 0 : 1);
  SetStrafeAnimatorParameter(0);
}

void EnemyBehaviour::PlayDeath() {
  if (DeathSettings.IsRagdolled) {
    // The animator goes off before the bodies are released, since it would otherwise keep posing
    // the bones that physics now moves.
    if (engine::Animator* animator = GetAnimator()) animator->SetEnabled(false);
    SetKinematic(false);
    return;
  }
  ShowGait(OpponentGait::Stand);
  if (engine::Animator* animator = GetAnimator()) animator->SetTrigger(AnimatorParameters.DieHash);
}

void EnemyBehaviour::AnnounceDeath() { Events::EnemyKilled.Call(this); }

void EnemyBehaviour::OnBulletHit(PlayerBullet* bullet, float multiplier) {
  // A hit that TakeBulletDamage turns down shows no blood and changes no state.
  if (!TakeBulletDamage(bullet, multiplier)) return;
  if (engine::ParticleSystem* blood = BloodEffect.Get()) PlayBlood(*blood, *bullet);
  // The health left after the hit decides: 30 leads to the attack state, 3 leaves the current
  // state as it is, and 0 leads to the death state.
  if (hp >= 5) ChangeState(attackState.get());
  if (hp <= 0) ChangeState(deathState.get());
}

// Repairs settings in place and logs each repair. The order matters: the radii are made
// non-negative, then put in order, and the detection radius is fitted last, around their final
// values.
void EnemyBehaviour::ValidateSettings() {
  constexpr const char* Tag = "EnemyBehaviour";
  const EnemyWeapon* weapon = WeaponSettings.Weapon.Get();
  float& beforeShot = WeaponSettings.TimeBeforeShot;
  if (beforeShot < 0 || (weapon && beforeShot > weapon->ShootFrequency)) {
    // With a ShootFrequency of 0.5, a delay of 0.8 becomes 0.5 and one of -1 becomes 0. The weapon
    // is read only for a delay that is not negative, which gets here only when there is a weapon.
    beforeShot = beforeShot < 0 ? 0 : weapon->ShootFrequency;
    engine::Log::Error(Tag,
                       "TimeBeforeShot has to be more or equal 0 and less than EnemyWeapon.shootFrequency. It is a "
                       "delay that used to stop Enemy from tracking player before shoot.");
  }
  if (InnerAttackRadius < 0) {
    InnerAttackRadius = 0;
    engine::Log::Error(Tag, "InnerAttackRadius must be more than 0.");
  }
  if (OuterAttackRadius < 0) {
    OuterAttackRadius = 0;
    engine::Log::Error(Tag, "OuterAttackRadius must be more than 0.");
  }
  // Equal radii are repaired too. An inner radius of 8 with an outer one of 5 becomes 5 and 5.1.
  if (!(InnerAttackRadius < OuterAttackRadius)) {
    InnerAttackRadius = OuterAttackRadius;
    OuterAttackRadius = OuterAttackRadius + 0.1f;
    engine::Log::Error(Tag, "InnerAttackRadius must be less than OuterAttackRadius.");
  }
  if (!(MaxPlayerDetectionRadius > InnerAttackRadius && MaxPlayerDetectionRadius > OuterAttackRadius)) {
    // Just beyond the larger radius: after 5 and 5.1 above, a detection radius of 4 becomes 5.2.
    MaxPlayerDetectionRadius = std::max(InnerAttackRadius, OuterAttackRadius) + 0.1f;
    engine::Log::Error(Tag, "MaxPlayerDetectionRadius must be more than InnerAttackRadius and OuterAttackRadius.");
  }
}

}  // namespace Warden
