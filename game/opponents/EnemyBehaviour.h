#pragma once
// The brain of one enemy soldier: hit points, perception of the one player, a state machine of
// seven state objects driving the navigation agent and two animation floats, aim and fire, and
// the reactions to bullets, grenades, vehicles and the player's death and revival.
#include <memory>
#include <string_view>
#include <vector>

#include "game/opponents/EnemyAIBehaviour.h"
#include "game/opponents/EnemyAnimationParameters.h"
#include "game/opponents/EnemyBehaviourState.h"
#include "game/opponents/EnemyDeathSettings.h"
#include "game/opponents/EnemyPatrollingSettings.h"
#include "game/opponents/EnemySettingsIK.h"
#include "game/opponents/EnemyVisionSettings.h"
#include "game/opponents/EnemyWeaponSettings.h"
#include "game/opponents/OpponentCore.h"
#include "game/opponents/OpponentGait.h"

namespace Warden {

namespace EnemyStates {
class AttackState;
}

class EnemyBehaviour : public OpponentCore<EnemyBehaviour> {
 public:
  /// Agent speed in every moving state, units per second.
  static constexpr float MaxRunSpeed = 5;
  /// Agent acceleration, units per second².
  static constexpr float MaxRunAcceleration = 20;
  /// Names of the two animation parameter tweens.
  static constexpr std::string_view forwardAnimParamSequenceID = "f";
  static constexpr std::string_view strafeAnimParamSequenceID = "s";
  /// Runs in every moving state, at the soldier's acceleration.
  static constexpr OpponentPace Pace{MaxRunSpeed, MaxRunSpeed, MaxRunAcceleration};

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

  /// A strafing attack when AttackMotion is not None.
  std::unique_ptr<EnemyStates::AttackState> attackState;
  /// The spine turns to spineIKLookAt after animation (plain attack only).
  bool updateSpineIK = false;
  engine::Vector3 spineIKLookAt{0};

  EnemyBehaviour();
  ~EnemyBehaviour() override;

  // Damage from others.
  /// A player bullet struck a body part with this damage multiplier.
  void OnBulletHit(PlayerBullet* bullet, float multiplier);

  // Used by the states.
  /// Tween the forward (strafe) float to `value` over 0.3 s, replacing a running one.
  void SetForwardAnimatorParameter(float value);
  void SetStrafeAnimatorParameter(float value);

  // What sets a soldier apart from other opponents (see OpponentCore).
  const engine::Transform* EyePoint() const { return VisionSettings.VisionPosition.Get(); }
  engine::LayerMask VisionLayerMask() const { return VisionSettings.VisionLayers; }
  float ViewAngle() const { return VisionSettings.fov; }
  float DetectionRadius() const { return MaxPlayerDetectionRadius; }
  float SearchRadius() const { return MaxPlayerDetectionRadius; }
  bool SearchesForPlayer() const { return AI_Behaviour.SearchSettings == SearchSettings::Search; }
  const std::vector<WaypointBase>& Route() const { return PatrollingSettings.Waypoints; }
  /// Standing blends both floats to 0, walking and running blend forward to 1.
  void ShowGait(OpponentGait gait);
  void EndGait(OpponentGait) {}
  /// The rag doll, or the death clip.
  void PlayDeath();
  void AnnounceDeath();
  engine::ParticleSystem* Blood() const { return BloodEffect.Get(); }
  float BodyLifetime() const { return DeathSettings.EnemyDieTime; }

  /// Logs and mends settings out of range (authoring-time check).
  void ValidateSettings();

  void Awake() override;
  void OnAfterAnimation() override;

 private:
  void SetKinematic(bool kinematic);
  void TweenParameter(std::string_view sequence, const std::string& parameter, float value);
  void UpdateSpineIK();
};

}  // namespace Warden
