#include "game/opponents/ZombieBehaviour.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/Events.h"
#include "game/mission/SoundManager.h"
#include "game/opponents/OpponentMotion.h"
#include "game/opponents/ZombieStates/AttackState.h"
#include "game/opponents/ZombieStates/ChaseState.h"
#include "game/opponents/ZombieStates/DeathState.h"
#include "game/opponents/ZombieStates/IdleState.h"
#include "game/opponents/ZombieStates/PatrolState.h"
#include "game/opponents/ZombieStates/PlayerDiedState.h"
#include "game/opponents/ZombieStates/SearchState.h"
#include "game/player/Layers.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerBullet.h"

namespace Warden {

using Corvid::Events;
namespace States = ZombieStates;

ZombieBehaviour::ZombieBehaviour() = default;
ZombieBehaviour::~ZombieBehaviour() = default;

void ZombieBehaviour::Awake() {
  subscriptions.Add(Events::PlayerDied, this, &ZombieBehaviour::OnPlayerDied);
  subscriptions.Add(Events::PlayerRevived, this, &ZombieBehaviour::OnPlayerRevived);
}

void ZombieBehaviour::Start() {
  idleState = std::make_unique<States::IdleState>(*this);
  patrolState = std::make_unique<States::PatrolState>(*this);
  searchState = std::make_unique<States::SearchState>(*this);
  chaseState = std::make_unique<States::ChaseState>(*this);
  attackState = std::make_unique<States::AttackState>(*this);
  deathState = std::make_unique<States::DeathState>(*this);
  playerDiedState = std::make_unique<States::PlayerDiedState>(*this);
  _animator = GetComponent<engine::Animator>();
  _characterController = GetComponent<engine::CharacterController>();
  _navMeshAgent = GetComponent<engine::NavMeshAgent>();
  player = PlayerBehaviour::instance;
  if (engine::Animator* animator = _animator.Get()) {
    animator->ApplyRootMotion = false;
    animator->RegisterHook(
        std::string(AttackHook), [this] { OnAttack(); }, this);
  }
  if (_navMeshAgent) _navMeshAgent->AutoBraking = false;
  currentState = waypoints.empty() ? idleState.get() : patrolState.get();
  currentState->OnEnter();
  Events::ZombieCreated.Call(this);
}

void ZombieBehaviour::OnDestroy() { subscriptions.Clear(); }

void ZombieBehaviour::Update() {
  // A zombie started before the player was created takes it on its first frame.
  if (!player) player = PlayerBehaviour::instance;
  if (currentState) currentState->OnUpdate();
  OpponentMotion::UpdateGravity(_characterController.Get(), GetTime().DeltaTime());
}

void ZombieBehaviour::ChangeState(ZombieBehaviourState* state) {
  if (!state || state == currentState) return;
  if (currentState) currentState->OnExit();
  currentState = state;
  currentState->OnEnter();
}

void ZombieBehaviour::SetBool(std::string_view parameter, bool value) {
  if (engine::Animator* animator = _animator.Get()) animator->SetBool(parameter, value);
}

void ZombieBehaviour::StopNavMeshAgent() {
  engine::NavMeshAgent* agent = _navMeshAgent.Get();
  if (!agent) return;
  agent->SetStopped(true);
  agent->SetVelocity(engine::Vector3(0));
}

void ZombieBehaviour::ResumeNavMeshAgent() {
  if (engine::NavMeshAgent* agent = _navMeshAgent.Get()) agent->SetStopped(false);
}

void ZombieBehaviour::LookAtSteeringTarget() {
  OpponentMotion::LookAtLerp(*transform(), Agent()->SteeringTarget(), OpponentMotion::LookRate, GetTime().DeltaTime());
}

engine::Vector3 ZombieBehaviour::PlayerPosition() const {
  const PlayerBehaviour* p = player.Get();
  return p ? p->transform()->Position() : engine::Vector3(0);
}

float ZombieBehaviour::GetDistanceToPlayer() const {
  if (!player) return std::numeric_limits<float>::infinity();
  return glm::distance(transform()->Position(), PlayerPosition());
}

bool ZombieBehaviour::IsPlayerNoticedByRaycast() {
  const engine::Transform* eye = visionPosition.Get();
  const engine::Vector3 from = eye ? eye->Position() : transform()->Position();
  return perception.IsPlayerNoticedByRaycast(player.Get(), from, visionLayers,
                                             gameObject()->GetScene()->GetService<engine::PhysicsWorld>(),
                                             GetTime().FrameCount());
}

bool ZombieBehaviour::IsPlayerInFieldOfView() {
  const PlayerBehaviour* p = player.Get();
  return p && perception.IsPlayerInFieldOfView(*transform(), *p, fov, GetTime().FrameCount());
}

bool ZombieBehaviour::IsPlayerNoiseDetected() const {
  return PlayerPerception::IsPlayerNoiseDetected(player.Get(), transform()->Position());
}

// Cheap tests first, so the line test runs only when it can matter.
bool ZombieBehaviour::CanChangeStateToSearch() { return IsPlayerNoiseDetected() && !IsPlayerNoticedByRaycast(); }

bool ZombieBehaviour::CanChangeStateToChase() {
  const float d = GetDistanceToPlayer();
  return d >= OuterAttackRadius && d <= playerDetectionRadius && (IsPlayerInFieldOfView() || IsPlayerNoiseDetected()) &&
         IsPlayerNoticedByRaycast();
}

bool ZombieBehaviour::CanChangeStateToAttack() {
  return GetDistanceToPlayer() <= InnerAttackRadius && (IsPlayerInFieldOfView() || IsPlayerNoiseDetected()) &&
         IsPlayerNoticedByRaycast();
}

void ZombieBehaviour::OnAttack() {
  const engine::Vector3 centre = transform()->Position() + transform()->Rotation() * AttackSphereOffset;
  const engine::LayerMask mask = engine::LayerMask::GetMask({Layers::Player});
  const std::vector<engine::Collider*> hits =
      gameObject()->GetScene()->GetService<engine::PhysicsWorld>().OverlapSphere(centre, AttackSphereRadius, mask);
  if (hits.empty()) return;
  if (auto* struck = hits.front()->GetComponent<PlayerBehaviour>()) struck->OnZombieHit(this, damage);
}

void ZombieBehaviour::OnBulletHit(PlayerBullet* bullet, float multiplier) {
  if (!bullet || !IsAlive()) return;
  hp -= bullet->damage * multiplier;
  onHpChanged.Raise();
  if (engine::ParticleSystem* blood = bloodEffect.Get()) {
    SoundManager::PlayClip(SoundManager::ClipName::ZombieHitSound);
    blood->transform()->SetPosition(bullet->transform()->Position());
    blood->Stop();
    blood->Play();
  }
  if (hp <= 0) ChangeState(deathState.get());
}

void ZombieBehaviour::OnGrenadeHit(AbstractGrenade*) { ChangeState(deathState.get()); }

void ZombieBehaviour::OnVehicleCollision() {
  const PlayerBehaviour* p = player.Get();
  if (p && p->IsDrivingVehicle) ChangeState(deathState.get());
}

void ZombieBehaviour::OnPlayerDied() {
  if (currentState && IsAlive()) ChangeState(playerDiedState.get());
}

void ZombieBehaviour::OnPlayerRevived() {
  if (currentState && IsAlive()) ChangeState(idleState.get());
}

void ZombieBehaviour::ValidateSettings() {
  playerDetectionRadius = std::max(0.0f, playerDetectionRadius);
  dieTime = std::max(0.0f, dieTime);
}

}  // namespace Warden
