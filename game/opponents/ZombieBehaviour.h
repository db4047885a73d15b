#pragma once
// One zombie: a melee opponent with fixed short attack radii, walk and run speeds and bool
// animation flags, that strikes the player with a sphere its attack clip fires. Its kills are
// announced by ZobmieKilled only: they neither count for the mission nor end it.
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/LayerMask.h"
#include "game/opponents/OpponentCore.h"
#include "game/opponents/OpponentGait.h"
#include "game/opponents/Waypoint.h"
#include "game/opponents/ZombieBehaviourState.h"

namespace Warden {

class ZombieBehaviour : public OpponentCore<ZombieBehaviour> {
 public:
  /// Agent speed while patrolling, and while searching or chasing, units per second.
  static constexpr float MaxWalkSpeed = 2;
  static constexpr float MaxRunSpeed = 3;
  /// Strikes at or inside this distance; chases at or beyond the outer one, units.
  static constexpr float InnerAttackRadius = 1;
  static constexpr float OuterAttackRadius = 2;
  /// Walks on patrol, runs to search and chase; the agent keeps the scene's acceleration.
  static constexpr OpponentPace Pace{MaxWalkSpeed, MaxRunSpeed, std::nullopt};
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

  std::unique_ptr<ZombieBehaviourState> attackState;

  ZombieBehaviour();
  ~ZombieBehaviour() override;

  /// A player bullet struck a body part with this damage multiplier.
  void OnBulletHit(PlayerBullet* bullet, float multiplier);
  /// The strike: the first player collider inside the sphere takes `damage`.
  void OnAttack();
  /// Set one of the animation flags; nothing without an animator.
  void SetBool(std::string_view parameter, bool value);

  // What sets a zombie apart from other opponents (see OpponentCore).
  const engine::Transform* EyePoint() const { return visionPosition.Get(); }
  engine::LayerMask VisionLayerMask() const { return visionLayers; }
  float ViewAngle() const { return fov; }
  float DetectionRadius() const { return playerDetectionRadius; }
  /// A zombie hears the player at any distance.
  float SearchRadius() const { return std::numeric_limits<float>::infinity(); }
  bool SearchesForPlayer() const { return true; }
  const std::vector<Waypoint>& Route() const { return waypoints; }
  /// One bool flag per moving gait; standing clears them all.
  void ShowGait(OpponentGait gait);
  void EndGait(OpponentGait gait);
  void PlayDeath();
  void AnnounceDeath();
  engine::ParticleSystem* Blood() const { return bloodEffect.Get(); }
  float BodyLifetime() const { return dieTime; }

  /// Raises a negative detection radius or die time to 0 (authoring-time check).
  void ValidateSettings();

  void Awake() override;
  void Start() override;
};

}  // namespace Warden
