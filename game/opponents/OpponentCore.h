#pragma once
// What every opponent kind shares: hit points, the state machine with its five common states, the
// navigation agent, the perception of the one player, the transition predicates and the reactions
// to grenades, vehicles and the player's death and revival.
//
// Self is the kind's behaviour (deriving from OpponentCore<Self>); it owns `attackState` and
// `InnerAttackRadius` / `OuterAttackRadius` and supplies its differences as settings:
//   static constexpr OpponentPace Pace;
//   const engine::Transform* EyePoint() const;  engine::LayerMask VisionLayerMask() const;
//   float ViewAngle() const;  float DetectionRadius() const;  float SearchRadius() const;
//   bool SearchesForPlayer() const;  const std::vector<W>& Route() const;  (W a WaypointBase)
//   void ShowGait(OpponentGait);  void EndGait(OpponentGait);
//   void PlayDeath();  void AnnounceDeath();  engine::ParticleSystem* Blood() const;  float BodyLifetime() const;
#include <memory>

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Base.h"
#include "game/core/Subscriptions.h"
#include "game/opponents/OpponentState.h"
#include "game/opponents/PlayerPerception.h"
#include "game/player/AutoshootTarget.h"
#include "game/player/GrenadeHitReceiver.h"

namespace engine {
class Animator;
class CharacterController;
class NavMeshAgent;
}  // namespace engine

namespace Warden {

class PlayerBehaviour;
class PlayerBullet;

template <class Self>
class OpponentCore : public Corvid::Base, public GrenadeHitReceiver, public AutoshootTarget {
 public:
  using State = OpponentState<Self>;

  /// Hit points; start at 100, no maximum.
  float hp = 100;
  State* currentState = nullptr;
  std::unique_ptr<State> idleState, patrolState, searchState, chaseState, deathState, playerDiedState;
  /// The player, taken at start-up (or on the first frame after, for an opponent made before it).
  engine::Ref<PlayerBehaviour> player;
  /// Raised after every bullet hit, and once on entering the death state.
  engine::Notification<> onHpChanged, onDied;
  /// Per-frame caches of the line of sight and view cone.
  PlayerPerception perception;

  OpponentCore();
  ~OpponentCore() override;

  /// A grenade kills outright.
  void OnGrenadeHit(AbstractGrenade* grenade) override;
  /// A vehicle kills only while the player drives.
  void OnVehicleCollision();
  /// Not in the death state (an opponent not started yet counts as alive).
  bool IsAlive() const { return !deathState || currentState != deathState.get(); }
  bool IsAliveTarget() const override { return IsAlive(); }
  float GetHP() const { return hp; }

  // Used by the states.
  /// Exit, switch, enter; nothing when `state` is none or already current.
  void ChangeState(State* state);
  /// Stop the agent dead; nothing without one.
  void StopNavMeshAgent();
  void ResumeNavMeshAgent();
  /// Set the agent's speed (and the kind's acceleration, if it has one).
  void SetAgentPace(float speed);
  /// Turn part of the way (Δt × rate) toward facing `point`.
  void LookAtLerp(const engine::Vector3& point, float rate);
  /// Turn part of the way toward the agent's steering target.
  void LookAtSteeringTarget();
  bool HasWaypoints() const;
  /// Straight 3D distance to the player, units (infinite without one).
  float GetDistanceToPlayer() const;
  /// The player's position (the origin without one).
  engine::Vector3 PlayerPosition() const;
  bool IsPlayerNoticedByRaycast();
  bool IsPlayerInFieldOfView();
  bool IsPlayerNoiseDetected() const;
  bool CanChangeStateToSearch();
  bool CanChangeStateToChase();
  bool CanChangeStateToAttack();
  engine::NavMeshAgent* Agent() const { return _navMeshAgent.Get(); }
  engine::CharacterController* Controller() const { return _characterController.Get(); }
  engine::Animator* GetAnimator() const { return _animator.Get(); }

  void Update() override;
  void OnDestroy() override;

 protected:
  /// The common states (the kind makes its attack state).
  void CreateStates();
  /// Fetch the animator, controller and agent, take the player, switch root motion and auto-braking off.
  void BindComponents();
  /// Patrol with a route, else idle; enters without an exit before it.
  void InitializeStartState();
  void SubscribeToPlayerLife();
  /// Takes the bullet's damage and raises onHpChanged; false (nothing taken) when dead or without a bullet.
  bool TakeBulletDamage(PlayerBullet* bullet, float multiplier);
  /// Plays `blood` where the bullet struck.
  static void PlayBlood(engine::ParticleSystem& blood, const PlayerBullet& bullet);

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::CharacterController> _characterController;
  engine::Ref<engine::NavMeshAgent> _navMeshAgent;
  /// What this behaviour added to the game's events; goes with it.
  Corvid::Subscriptions subscriptions;

 private:
  Self& self() { return static_cast<Self&>(*this); }
  const Self& self() const { return static_cast<const Self&>(*this); }
  void OnPlayerDied();
  void OnPlayerRevived();
};

}  // namespace Warden
