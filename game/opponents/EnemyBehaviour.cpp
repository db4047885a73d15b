#include "game/opponents/EnemyBehaviour.h"

#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Events.h"
#include "game/opponents/EnemyStates/AttackState.h"
#include "game/opponents/EnemyStates/ChaseState.h"
#include "game/opponents/EnemyStates/DeathState.h"
#include "game/opponents/EnemyStates/IdleState.h"
#include "game/opponents/EnemyStates/PatrolState.h"
#include "game/opponents/EnemyStates/PlayerDiedState.h"
#include "game/opponents/EnemyStates/SearchState.h"
#include "game/opponents/EnemyStates/StrafeAttackState.h"
#include "game/opponents/EnemyWeapon.h"
#include "game/opponents/OpponentMotion.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerBullet.h"

namespace Warden {

using Corvid::Events;
namespace States = EnemyStates;

EnemyBehaviour::EnemyBehaviour() = default;
EnemyBehaviour::~EnemyBehaviour() = default;

void EnemyBehaviour::Awake() {
  idleState = std::make_unique<States::IdleState>(*this);
  patrolState = std::make_unique<States::PatrolState>(*this);
  searchState = std::make_unique<States::SearchState>(*this);
  chaseState = std::make_unique<States::ChaseState>(*this);
  if (AI_Behaviour.AttackMotion != AttackMotion::None)
    attackState = std::make_unique<States::StrafeAttackState>(*this);
  else
    attackState = std::make_unique<States::AttackState>(*this);
  deathState = std::make_unique<States::DeathState>(*this);
  playerDiedState = std::make_unique<States::PlayerDiedState>(*this);
  _animator = GetComponent<engine::Animator>();
  _characterController = GetComponent<engine::CharacterController>();
  _navMeshAgent = GetComponent<engine::NavMeshAgent>();
  player = PlayerBehaviour::instance;
  if (_animator) _animator->ApplyRootMotion = false;
  if (_navMeshAgent) _navMeshAgent->AutoBraking = false;
  InitializeStartState();
  SetKinematic(true);
  Events::EnemyCreated.Call(this);
  subscriptions.Add(Events::PlayerDied, this, &EnemyBehaviour::OnPlayerDied);
  subscriptions.Add(Events::PlayerRevived, this, &EnemyBehaviour::OnPlayerRevived);
}

void EnemyBehaviour::OnDestroy() { subscriptions.Clear(); }

void EnemyBehaviour::InitializeStartState() {
  currentState = HasWaypoints() ? patrolState.get() : idleState.get();
  currentState->OnEnter();
}

void EnemyBehaviour::SetKinematic(bool kinematic) {
  for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>(true)) body->SetKinematic(kinematic);
}

void EnemyBehaviour::Update() {
  // A soldier placed before the player was created takes it on its first frame.
  if (!player) player = PlayerBehaviour::instance;
  if (currentState) currentState->OnUpdate();
  OpponentMotion::UpdateGravity(_characterController.Get(), GetTime().DeltaTime());
}

void EnemyBehaviour::OnAfterAnimation() { UpdateSpineIK(); }

void EnemyBehaviour::UpdateSpineIK() {
  engine::Transform* spine = SettingsIK.Spine.Get();
  if (!updateSpineIK || !spine) return;
  spine->LookAt(spineIKLookAt);
  spine->SetLocalRotation(spine->LocalRotation() * engine::Mathf::Euler(SettingsIK.SpineRotation));
}

void EnemyBehaviour::ChangeState(EnemyBehaviourState* state) {
  if (state == currentState) return;
  if (currentState) currentState->OnExit();
  currentState = state;
  currentState->OnEnter();
}

void EnemyBehaviour::SetForwardAnimatorParameter(float value) {
  TweenParameter(forwardAnimParamSequenceID, AnimatorParameters.ForwardHash, value);
}

void EnemyBehaviour::SetStrafeAnimatorParameter(float value) {
  TweenParameter(strafeAnimParamSequenceID, AnimatorParameters.StrafeHash, value);
}

void EnemyBehaviour::TweenParameter(std::string_view sequence, const std::string& parameter, float value) {
  KillSequence(sequence, false);
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  engine::Ref<engine::Animator> target = animator;
  auto get = [target, parameter] { return target ? target->GetFloat(parameter) : 0.0f; };
  auto set = [target, parameter](float v) {
    if (target) target->SetFloat(parameter, v);
  };
  Sequence(Tweens().To(get, set, value, 0.3f)).SetId(sequence);
}

void EnemyBehaviour::StopNavMeshAgent() {
  engine::NavMeshAgent* agent = _navMeshAgent.Get();
  if (!agent) return;
  agent->SetStopped(true);
  agent->SetVelocity(engine::Vector3(0));
}

void EnemyBehaviour::ResumeNavMeshAgent() {
  if (engine::NavMeshAgent* agent = _navMeshAgent.Get()) agent->SetStopped(false);
}

void EnemyBehaviour::LookAtLerp(const engine::Vector3& point, float rate) {
  OpponentMotion::LookAtLerp(*transform(), point, rate, GetTime().DeltaTime());
}

engine::Vector3 EnemyBehaviour::PlayerPosition() const {
  const PlayerBehaviour* p = player.Get();
  return p ? p->transform()->Position() : engine::Vector3(0);
}

float EnemyBehaviour::GetDistanceToPlayer() const {
  if (!player) return std::numeric_limits<float>::infinity();
  return glm::distance(transform()->Position(), PlayerPosition());
}

bool EnemyBehaviour::IsPlayerNoticedByRaycast() {
  const engine::Transform* eye = VisionSettings.VisionPosition.Get();
  const engine::Vector3 from = eye ? eye->Position() : transform()->Position();
  return perception.IsPlayerNoticedByRaycast(PlayerBehaviour::GetInstance(), from, VisionSettings.VisionLayers,
                                             gameObject()->GetScene()->GetService<engine::PhysicsWorld>(),
                                             GetTime().FrameCount());
}

bool EnemyBehaviour::IsPlayerInFieldOfView() {
  const PlayerBehaviour* p = player.Get();
  return p && perception.IsPlayerInFieldOfView(*transform(), *p, VisionSettings.fov, GetTime().FrameCount());
}

bool EnemyBehaviour::IsPlayerNoiseDetected() const {
  return PlayerPerception::IsPlayerNoiseDetected(PlayerBehaviour::GetInstance(), transform()->Position());
}

// The cheap distance and setting tests go first, so the line test runs only when it can matter.
bool EnemyBehaviour::CanChangeStateToSearch() {
  return AI_Behaviour.SearchSettings == SearchSettings::Search && GetDistanceToPlayer() <= MaxPlayerDetectionRadius &&
         IsPlayerNoiseDetected() && !IsPlayerNoticedByRaycast();
}

bool EnemyBehaviour::CanChangeStateToChase() {
  const float d = GetDistanceToPlayer();
  return AI_Behaviour.SearchSettings == SearchSettings::Search && d >= OuterAttackRadius &&
         d <= MaxPlayerDetectionRadius && (IsPlayerInFieldOfView() || IsPlayerNoiseDetected()) &&
         IsPlayerNoticedByRaycast();
}

bool EnemyBehaviour::CanChangeStateToAttack() {
  return GetDistanceToPlayer() <= InnerAttackRadius && (IsPlayerInFieldOfView() || IsPlayerNoiseDetected()) &&
         IsPlayerNoticedByRaycast();
}

void EnemyBehaviour::OnBulletHit(PlayerBullet* bullet, float multiplier) {
  if (!bullet || currentState == deathState.get()) return;
  hp -= bullet->damage * multiplier;
  onHpChanged.Raise();
  if (engine::ParticleSystem* blood = BloodEffect.Get()) {
    blood->transform()->SetPosition(bullet->transform()->Position());
    blood->Stop();
    blood->Play();
  }
  if (hp >= 5) ChangeState(attackState.get());
  if (hp <= 0) ChangeState(deathState.get());
}

void EnemyBehaviour::OnGrenadeHit(AbstractGrenade*) { ChangeState(deathState.get()); }

void EnemyBehaviour::OnVehicleCollision() {
  const PlayerBehaviour* p = PlayerBehaviour::GetInstance();
  if (p && p->IsDrivingVehicle) ChangeState(deathState.get());
}

void EnemyBehaviour::OnPlayerDied() {
  if (IsAlive()) ChangeState(playerDiedState.get());
}

void EnemyBehaviour::OnPlayerRevived() {
  if (IsAlive()) ChangeState(idleState.get());
}

void EnemyBehaviour::ValidateSettings() {
  constexpr const char* Tag = "EnemyBehaviour";
  const EnemyWeapon* weapon = WeaponSettings.Weapon.Get();
  float& beforeShot = WeaponSettings.TimeBeforeShot;
  if (beforeShot < 0 || (weapon && beforeShot > weapon->ShootFrequency)) {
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
  if (!(InnerAttackRadius < OuterAttackRadius)) {
    InnerAttackRadius = OuterAttackRadius;
    OuterAttackRadius = OuterAttackRadius + 0.1f;
    engine::Log::Error(Tag, "InnerAttackRadius must be less than OuterAttackRadius.");
  }
  if (!(MaxPlayerDetectionRadius > InnerAttackRadius && MaxPlayerDetectionRadius > OuterAttackRadius)) {
    MaxPlayerDetectionRadius = std::max(InnerAttackRadius, OuterAttackRadius) + 0.1f;
    engine::Log::Error(Tag, "MaxPlayerDetectionRadius must be more than InnerAttackRadius and OuterAttackRadius.");
  }
}

}  // namespace Warden
