/*
 * Runs an opponent's life as a state machine. Update hands each frame to the current state, which
 * asks the CanChangeState tests here and calls ChangeState when one holds. Those tests combine the
 * distance to the player with the sight and noise answers of perception, using ranges that Self
 * supplies. Grenades, vehicles and the player's death or revival switch the state from outside
 * that loop. CreateStates has to run before InitializeStartState, which enters one of the states
 * it made, and BindComponents too, so that the state entered finds its agent.
 */
#include "game/opponents/OpponentCore.h"

#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/Events.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyStates/AttackState.h"
#include "game/opponents/OpponentMotion.h"
#include "game/opponents/OpponentStates/ChaseState.h"
#include "game/opponents/OpponentStates/DeathState.h"
#include "game/opponents/OpponentStates/IdleState.h"
#include "game/opponents/OpponentStates/PatrolState.h"
#include "game/opponents/OpponentStates/PlayerDiedState.h"
#include "game/opponents/OpponentStates/SearchState.h"
#include "game/opponents/ZombieBehaviour.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerBullet.h"

namespace Warden {

using Corvid::Events;

template <class Self>
OpponentCore<Self>::OpponentCore() = default;
template <class Self>
OpponentCore<Self>::~OpponentCore() = default;

template <class Self>
void OpponentCore<Self>::CreateStates() {
  idleState = std::make_unique<OpponentStates::IdleState<Self>>(self());
  patrolState = std::make_unique<OpponentStates::PatrolState<Self>>(self());
  searchState = std::make_unique<OpponentStates::SearchState<Self>>(self());
  chaseState = std::make_unique<OpponentStates::ChaseState<Self>>(self());
  deathState = std::make_unique<OpponentStates::DeathState<Self>>(self());
  playerDiedState = std::make_unique<OpponentStates::PlayerDiedState<Self>>(self());
}

template <class Self>
void OpponentCore<Self>::BindComponents() {
  _animator = GetComponent<engine::Animator>();
  _characterController = GetComponent<engine::CharacterController>();
  _navMeshAgent = GetComponent<engine::NavMeshAgent>();
  player = PlayerBehaviour::instance;
  if (_animator) _animator->ApplyRootMotion = false;
  if (_navMeshAgent) _navMeshAgent->AutoBraking = false;
}

template <class Self>
void OpponentCore<Self>::InitializeStartState() {
  currentState = HasWaypoints() ? patrolState.get() : idleState.get();
  currentState->OnEnter();
}

template <class Self>
void OpponentCore<Self>::SubscribeToPlayerLife() {
  subscriptions.Add(Events::PlayerDied, this, &OpponentCore::OnPlayerDied);
  subscriptions.Add(Events::PlayerRevived, this, &OpponentCore::OnPlayerRevived);
}

template <class Self>
void OpponentCore<Self>::OnDestroy() {
  // The subscriptions carry this object's address, so they are dropped before it goes; a later
  // player event must not reach it.
  subscriptions.Clear();
}

template <class Self>
void OpponentCore<Self>::Update() {
  // An opponent made before the player takes it on its first frame.
  if (!player) player = PlayerBehaviour::instance;
  // There is no state until InitializeStartState has run; frames before that only take the player
  // and apply gravity.
  if (currentState) currentState->OnUpdate();
  // Runs after the state's step. If that step led to the death state, the controller is already
  // disabled and nothing moves.
  OpponentMotion::UpdateGravity(_characterController.Get(), GetTime().DeltaTime());
}

template <class Self>
void OpponentCore<Self>::ChangeState(State* state) {
  // Refusing the current state keeps a second grenade from entering the death state again, which
  // would raise onDied twice.
  if (!state || state == currentState) return;
  if (currentState) currentState->OnExit();
  // The switch comes before OnEnter, so IsAlive is already false when the death state raises
  // onDied. The state that was left stays allocated, since the opponent owns all its states, and
  // its OnUpdate may still finish after this call returns.
  currentState = state;
  currentState->OnEnter();
}

template <class Self>
void OpponentCore<Self>::StopNavMeshAgent() {
  engine::NavMeshAgent* agent = _navMeshAgent.Get();
  if (!agent) return;
  agent->SetStopped(true);
  agent->SetVelocity(engine::Vector3(0));
}

template <class Self>
void OpponentCore<Self>::ResumeNavMeshAgent() {
  if (engine::NavMeshAgent* agent = _navMeshAgent.Get()) agent->SetStopped(false);
}

// Needs a bound agent, unlike StopNavMeshAgent and ResumeNavMeshAgent, which do nothing without
// one.
template <class Self>
void OpponentCore<Self>::SetAgentPace(float speed) {
  engine::NavMeshAgent* agent = _navMeshAgent.Get();
  agent->Speed = speed;
  if (Self::Pace.acceleration) agent->Acceleration = *Self::Pace.acceleration;
}

template <class Self>
void OpponentCore<Self>::LookAtLerp(const engine::Vector3& point, float rate) {
  OpponentMotion::LookAtLerp(*transform(), point, rate, GetTime().DeltaTime());
}

template <class Self>
void OpponentCore<Self>::LookAtSteeringTarget() {
  LookAtLerp(Agent()->SteeringTarget(), OpponentMotion::LookRate);
}

template <class Self>
bool OpponentCore<Self>::HasWaypoints() const {
  return !self().Route().empty();
}

template <class Self>
engine::Vector3 OpponentCore<Self>::PlayerPosition() const {
  const PlayerBehaviour* p = player.Get();
  return p ? p->transform()->Position() : engine::Vector3(0);
}

template <class Self>
float OpponentCore<Self>::GetDistanceToPlayer() const {
  // Infinity fails the upper limit of every finite radius, so without a player none of the search,
  // chase and attack tests can pass.
  if (!player) return std::numeric_limits<float>::infinity();
  return glm::distance(transform()->Position(), PlayerPosition());
}

template <class Self>
bool OpponentCore<Self>::IsPlayerNoticedByRaycast() {
  const engine::Transform* eye = self().EyePoint();
  const engine::Vector3 from = eye ? eye->Position() : transform()->Position();
  // The frame number lets perception reuse its answer when several tests ask for the line of sight
  // within one frame.
  return perception.IsPlayerNoticedByRaycast(player.Get(), from, self().VisionLayerMask(),
                                             gameObject()->GetScene()->template GetService<engine::PhysicsWorld>(),
                                             GetTime().FrameCount());
}

template <class Self>
bool OpponentCore<Self>::IsPlayerInFieldOfView() {
  const PlayerBehaviour* p = player.Get();
  return p && perception.IsPlayerInFieldOfView(*transform(), *p, self().ViewAngle(), GetTime().FrameCount());
}

template <class Self>
bool OpponentCore<Self>::IsPlayerNoiseDetected() const {
  return PlayerPerception::IsPlayerNoiseDetected(player.Get(), transform()->Position());
}

// The cheap distance and setting tests go first, so the line test runs only when it can matter.
template <class Self>
bool OpponentCore<Self>::CanChangeStateToSearch() {
  // Holds for a player who is heard but not seen; one in sight is left to the chase and attack
  // tests.
  return self().SearchesForPlayer() && GetDistanceToPlayer() <= self().SearchRadius() && IsPlayerNoiseDetected() &&
         !IsPlayerNoticedByRaycast();
}

template <class Self>
bool OpponentCore<Self>::CanChangeStateToChase() {
  // Both limits are inclusive. For example, with an inner attack radius of 8, an outer one of 10
  // and a detection radius of 30, a visible player at 20 can be chased and one at 8 attacked,
  // while one at 9 starts neither.
  const float d = GetDistanceToPlayer();
  return self().SearchesForPlayer() && d >= self().OuterAttackRadius && d <= self().DetectionRadius() &&
         (IsPlayerInFieldOfView() || IsPlayerNoiseDetected()) && IsPlayerNoticedByRaycast();
}

template <class Self>
bool OpponentCore<Self>::CanChangeStateToAttack() {
  // SearchesForPlayer is not asked here, so an opponent with searching switched off still attacks
  // a player who comes close enough.
  return GetDistanceToPlayer() <= self().InnerAttackRadius && (IsPlayerInFieldOfView() || IsPlayerNoiseDetected()) &&
         IsPlayerNoticedByRaycast();
}

template <class Self>
bool OpponentCore<Self>::TakeBulletDamage(PlayerBullet* bullet, float multiplier) {
  if (!bullet || !IsAlive()) return false;
  // The result is not clamped and no state changes here: 10 hit points less a damage of 25 at
  // multiplier 2 leave −40, and the opponent counts as alive until something enters the death
  // state.
  hp -= bullet->damage * multiplier;
  onHpChanged.Raise();
  return true;
}

template <class Self>
void OpponentCore<Self>::PlayBlood(engine::ParticleSystem& blood, const PlayerBullet& bullet) {
  blood.transform()->SetPosition(bullet.transform()->Position());
  blood.Stop();
  blood.Play();
}

template <class Self>
void OpponentCore<Self>::OnGrenadeHit(AbstractGrenade*) {
  // Leaves hp as it was, so a dead opponent can still show positive hit points; IsAlive goes by
  // the state alone.
  ChangeState(deathState.get());
}

template <class Self>
void OpponentCore<Self>::OnVehicleCollision() {
  const PlayerBehaviour* p = player ? player.Get() : PlayerBehaviour::GetInstance();
  if (p && p->IsDrivingVehicle) ChangeState(deathState.get());
}

template <class Self>
void OpponentCore<Self>::OnPlayerDied() {
  // IsAlive is also true before the state machine starts, hence the separate test of currentState:
  // a state entered that early would be replaced by InitializeStartState without its OnExit.
  if (currentState && IsAlive()) ChangeState(playerDiedState.get());
}

template <class Self>
void OpponentCore<Self>::OnPlayerRevived() {
  if (currentState && IsAlive()) ChangeState(idleState.get());
}

// The template bodies are in this source file, so each opponent kind needs its own instantiation
// here for other files to link against.
template class OpponentCore<EnemyBehaviour>;
template class OpponentCore<ZombieBehaviour>;

}  // namespace Warden
