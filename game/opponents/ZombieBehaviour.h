#pragma once
// One zombie: a melee opponent with fixed short attack radii, walk and run speeds and bool
// animation flags, that strikes the player with a sphere its attack clip fires. Its kills are
// announced by ZobmieKilled only: they neither count for the mission nor end it.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Base.h"
#include "game/core/Subscriptions.h"
#include "game/opponents/PlayerPerception.h"
#include "game/opponents/Waypoint.h"
#include "game/opponents/ZombieBehaviourState.h"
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

class ZombieBehaviour : public Corvid::Base, public GrenadeHitReceiver, public AutoshootTarget {
 public:
  /// Agent speed while patrolling, and while searching or chasing, units per second.
  static constexpr float MaxWalkSpeed = 2;
  static constexpr float MaxRunSpeed = 3;
  /// Strikes at or inside this distance; chases at or beyond the outer one, units.
  static constexpr float InnerAttackRadius = 1;
  static constexpr float OuterAttackRadius = 2;
  /// Animation parameters: three bools and the death trigger.
  static constexpr std::string_view WalkHash = "Walk";
  static constexpr std::string_view RunHash = "Run";
  static constexpr std::string_view AttackHash = "Attack";
  static constexpr std::string_view DeathHash = "Death";
  /// Clip event the attack animation calls at its strike moment.
  static constexpr std::string_view AttackHook = "OnAttack";

  /// View cone half-angle, degrees.
  float fov = 60;
  /// Beyond this distance the zombie neither starts nor keeps a chase, units.
  float playerDetectionRadius = 75;
  /// Eye point of the line of sight.
  engine::Ref<engine::Transform> visionPosition;
  /// Layers the line of sight can hit.
  engine::LayerMask visionLayers = engine::LayerMask(1);
  /// HP one strike takes from the player.
  float damage = 5;
  /// Strike sphere radius, and its centre in the zombie's own frame, units.
  float AttackSphereRadius = 0.3f;
  engine::Vector3 AttackSphereOffset{0, 1, 1};
  /// Patrol route.
  std::vector<Waypoint> waypoints;
  /// Played where each bullet hits (with the hit sound); optional.
  engine::Ref<engine::ParticleSystem> bloodEffect;
  /// Seconds after death until the body is removed.
  float dieTime = 20;

  /// Hit points; start at 100.
  float hp = 100;
  ZombieBehaviourState* currentState = nullptr;
  std::unique_ptr<ZombieBehaviourState> idleState, patrolState, searchState, chaseState, attackState, deathState,
      playerDiedState;
  /// The player, taken at start (or on the first frame after, for a zombie started before it).
  engine::Ref<PlayerBehaviour> player;
  /// Raised after every bullet hit, and once on death.
  engine::Notification<> onHpChanged, onDied;
  /// Per-frame caches of the line of sight and view cone.
  PlayerPerception perception;

  ZombieBehaviour();
  ~ZombieBehaviour() override;

  /// A player bullet struck a body part with this damage multiplier.
  void OnBulletHit(PlayerBullet* bullet, float multiplier);
  /// A grenade kills at once.
  void OnGrenadeHit(AbstractGrenade* grenade) override;
  /// A vehicle kills only while the player drives.
  void OnVehicleCollision();
  /// The strike: the first player collider inside the sphere takes `damage`.
  void OnAttack();
  bool IsAlive() const { return !deathState || currentState != deathState.get(); }
  bool IsAliveTarget() const override { return IsAlive(); }
  float GetHP() const { return hp; }

  // Used by the states.
  void ChangeState(ZombieBehaviourState* state);
  void SetBool(std::string_view parameter, bool value);
  void StopNavMeshAgent();
  void ResumeNavMeshAgent();
  /// Turn part of the way toward the agent's steering target.
  void LookAtSteeringTarget();
  float GetDistanceToPlayer() const;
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

  /// Raises a negative detection radius or die time to 0 (authoring-time check).
  void ValidateSettings();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnPlayerDied();
  void OnPlayerRevived();

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::CharacterController> _characterController;
  engine::Ref<engine::NavMeshAgent> _navMeshAgent;
  /// What this behaviour added to the game's events; goes with it.
  Corvid::Subscriptions subscriptions;
};

}  // namespace Warden
