#pragma once
// The brain of one enemy soldier: hit points, perception of the one player, a state machine of
// seven state objects driving the navigation agent and two animation floats, aim and fire, and
// the reactions to bullets, grenades, vehicles and the player's death and revival.
#include <memory>
#include <string_view>

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Base.h"
#include "game/core/Subscriptions.h"
#include "game/opponents/EnemyAIBehaviour.h"
#include "game/opponents/EnemyAnimationParameters.h"
#include "game/opponents/EnemyBehaviourState.h"
#include "game/opponents/EnemyDeathSettings.h"
#include "game/opponents/EnemyPatrollingSettings.h"
#include "game/opponents/EnemySettingsIK.h"
#include "game/opponents/EnemyVisionSettings.h"
#include "game/opponents/EnemyWeaponSettings.h"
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

namespace EnemyStates {
class AttackState;
}

class EnemyBehaviour : public Corvid::Base, public GrenadeHitReceiver, public AutoshootTarget {
 public:
  /// Agent speed in every moving state, units per second.
  static constexpr float MaxRunSpeed = 5;
  /// Agent acceleration, units per second².
  static constexpr float MaxRunAcceleration = 20;
  /// Names of the two animation parameter tweens.
  static constexpr std::string_view forwardAnimParamSequenceID = "f";
  static constexpr std::string_view strafeAnimParamSequenceID = "s";

  EnemyVisionSettings VisionSettings;
  EnemyPatrollingSettings PatrollingSettings;
  EnemyWeaponSettings WeaponSettings;
  EnemyDeathSettings DeathSettings;
  EnemyAIBehaviour AI_Behaviour;
  EnemySettingsIK SettingsIK;
  EnemyAnimationParameters AnimatorParameters;
  /// Shooting starts at or inside this distance, units.
  float InnerAttackRadius = 35;
  /// Shooting stops for a chase at or beyond this distance, units.
  float OuterAttackRadius = 40;
  /// Beyond this distance the player is never chased or searched for, units.
  float MaxPlayerDetectionRadius = 150;
  /// Played where each bullet hits; optional.
  engine::Ref<engine::ParticleSystem> BloodEffect;

  /// Hit points; start at 100, no maximum.
  float hp = 100;
  EnemyBehaviourState* currentState = nullptr;
  std::unique_ptr<EnemyBehaviourState> idleState, patrolState, searchState, chaseState;
  /// A strafing attack when AttackMotion is not None.
  std::unique_ptr<EnemyStates::AttackState> attackState;
  std::unique_ptr<EnemyBehaviourState> deathState, playerDiedState;
  /// The player, taken at creation (or on the first frame after, for a soldier made before it).
  engine::Ref<PlayerBehaviour> player;
  /// The spine turns to spineIKLookAt after animation (plain attack only).
  bool updateSpineIK = false;
  engine::Vector3 spineIKLookAt{0};
  /// Raised after every bullet hit, and once on entering the death state.
  engine::Notification<> onHpChanged, onDied;
  /// Per-frame caches of the line of sight and view cone.
  PlayerPerception perception;

  EnemyBehaviour();
  ~EnemyBehaviour() override;

  // Damage from others.
  /// A player bullet struck a body part with this damage multiplier.
  void OnBulletHit(PlayerBullet* bullet, float multiplier);
  /// A grenade kills outright.
  void OnGrenadeHit(AbstractGrenade* grenade) override;
  /// A vehicle kills only while the player drives.
  void OnVehicleCollision();
  /// Not in the death state.
  bool IsAlive() const { return currentState != deathState.get(); }
  bool IsAliveTarget() const override { return IsAlive(); }
  float GetHP() const { return hp; }

  // Used by the states.
  /// Exit, switch, enter; nothing when `state` is already current.
  void ChangeState(EnemyBehaviourState* state);
  /// Tween the forward (strafe) float to `value` over 0.3 s, replacing a running one.
  void SetForwardAnimatorParameter(float value);
  void SetStrafeAnimatorParameter(float value);
  /// Stop the agent dead; nothing without one.
  void StopNavMeshAgent();
  void ResumeNavMeshAgent();
  /// Turn part of the way (Δt × rate) toward facing `point`.
  void LookAtLerp(const engine::Vector3& point, float rate);
  bool HasWaypoints() const { return !PatrollingSettings.Waypoints.empty(); }
  /// Straight 3D distance to the player, units (infinite without one).
  float GetDistanceToPlayer() const;
  bool IsPlayerNoticedByRaycast();
  bool IsPlayerInFieldOfView();
  bool IsPlayerNoiseDetected() const;
  bool CanChangeStateToSearch();
  bool CanChangeStateToChase();
  bool CanChangeStateToAttack();
  /// The player's position (the origin without one).
  engine::Vector3 PlayerPosition() const;
  engine::NavMeshAgent* Agent() const { return _navMeshAgent.Get(); }
  engine::CharacterController* Controller() const { return _characterController.Get(); }
  engine::Animator* GetAnimator() const { return _animator.Get(); }

  /// Logs and mends settings out of range (authoring-time check).
  void ValidateSettings();

  void Awake() override;
  void Update() override;
  void OnAfterAnimation() override;
  void OnDestroy() override;

 private:
  void InitializeStartState();
  void SetKinematic(bool kinematic);
  void TweenParameter(std::string_view sequence, const std::string& parameter, float value);
  void OnPlayerDied();
  void OnPlayerRevived();
  void UpdateSpineIK();

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::CharacterController> _characterController;
  engine::Ref<engine::NavMeshAgent> _navMeshAgent;
  /// What this behaviour added to the game's events; goes with it.
  Corvid::Subscriptions subscriptions;
};

}  // namespace Warden
