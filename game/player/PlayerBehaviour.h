#pragma once
// The one player-controlled soldier: movement on a character controller, the animation it
// drives, aim, fire, reload, weapon slots, health, death and the player's side of a grenade throw.
// It reads InputController and the request events; it never reads devices.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorHandHold.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Base.h"
#include "game/core/Subscriptions.h"
#include "game/player/PlayerAnimationParameters.h"
#include "game/player/PlayerCrouchSettings.h"
#include "game/player/PlayerGrenadeSettings.h"
#include "game/player/PlayerMovementSettings.h"
#include "game/player/PlayerSettingsIK.h"
#include "game/player/PlayerSounds.h"
#include "game/player/PlayerWeaponSettings.h"

namespace engine {
class ImageEffects;
}

namespace Warden {

class AbstractGrenade;
class EnemyBullet;
class PlayerWeapon;
class ZombieBehaviour;

class PlayerBehaviour : public Corvid::Base {
 public:
  /// The player of the current scene (null before one is created or once it is gone).
  static inline engine::Ref<PlayerBehaviour> instance;
  static PlayerBehaviour* GetInstance() { return instance.Get(); }

  /// Maximum health.
  static constexpr float MaxHP = 100;

  // Settings records.
  PlayerMovementSettings movementSettings;
  PlayerCrouchSettings crouchSettings;
  PlayerSettingsIK IkSettings;
  PlayerSounds sounds;
  PlayerAnimationParameters animationsParameters;
  PlayerWeaponSettings weaponSettings;
  PlayerGrenadeSettings grenadeSettings;
  /// Played where an enemy bullet strikes; optional.
  engine::Ref<engine::ParticleSystem> BloodEffect;

  // Movement state (read by others; the vehicle writes the two driving fields).
  bool IsAlive = true;             ///< false between death and revive
  bool IsGrounded = false;         ///< result of the last ground test
  bool IsRunning = false;          ///< the run decision of this frame
  bool IsCrouching = false;        ///< crouch toggled on
  bool IsJumping = false;          ///< set and cleared by the jump clip's hooks
  bool IsDrivingVehicle = false;   ///< a vehicle moves the body
  engine::Ref<engine::Behaviour> DrivingVehicle;  ///< the vehicle being driven

  // Combat state (read by others).
  float hp = 100;                  ///< health, 0..MaxHP
  bool IsAiming = false;           ///< aiming (scope) mode is on
  bool IsFire = false;             ///< a fire request arrived in this frame or the one before
  bool IsReloading = false;        ///< a reload animation runs
  bool IsSwapingWeapon = false;    ///< the weapon change animation runs
  bool IsUnarmedMode = false;      ///< no weapon in the hands
  bool IsThrowingGrenade = false;  ///< a grenade throw runs
  engine::Vector3 FirePoint{0};    ///< world point aimed at, refreshed every frame
  engine::Ref<engine::Transform> FireHitObject;  ///< what the aim ray hit, none if nothing
  int CurrentWeaponIndex = -1;     ///< slot of the weapon in the hands, −1 for none
  int MaxWeaponCount = 11;         ///< number of weapon slots

  /// Noise radius others hear the player within, units.
  float Noise() const;
  /// The weapon in the hands, or null.
  PlayerWeapon* CurrentWeaponBehaviour() const;
  /// MaxHP (100).
  float GetMaxHP() const { return MaxHP; }
  /// Current health.
  float GetCurrentHP() const { return hp; }
  /// 10 × the main camera's forward + (0, 7, 0), units per second.
  engine::Vector3 GetGreandeVelocity() const;

  /// Zeroes the movement input and the walk blend (the mission ends).
  void StopPlayerMovement();

  // Slots.
  /// Selects slot `index`; selecting the slot in the hands puts the weapon away. Bad or empty slots are ignored.
  void SetCurrentWeapon(int index);
  /// Selects slot `index` without any check.
  void SetCurrentWeaponUtiliy(int index);
  /// Puts the weapon in the hands away.
  void HideCurrentWeapon();
  /// Whether some slot is empty.
  bool CanPickUpWeapon() const;
  /// Stores `weapon` in the first empty slot and selects it.
  void PickUpWeapon(PlayerWeapon* weapon);
  /// Keeps the slot list exactly MaxWeaponCount long (cut, or padded with empty slots).
  void ResizeWeaponSlots();

  // Health.
  /// Adds `delta` to hp (clamped) with the screen effects, the low-health clip and death at 0.
  void AddDeltaHP(float delta);
  /// Adds `delta` to hp (clamped) with nothing else.
  void RefillHP(float delta);
  /// Same as RefillHP.
  void IncreaseHP(float delta) { RefillHP(delta); }
  /// AddDeltaHP with the negated amount.
  void DecreaseHP(float amount) { AddDeltaHP(-amount); }
  /// An enemy bullet struck the player: 5 damage whatever the bullet carries.
  void OnBulletHit(EnemyBullet* bullet);
  /// A zombie struck the player for `damage` (the zombie's damage value; the zombie passes both).
  void OnZombieHit(ZombieBehaviour* zombie, float damage);
  /// A grenade exploded with the player inside its radius: death within 2 units.
  void OnGrenadeHit(AbstractGrenade* grenade);
  /// Back to life with full health (the mission controller's revive).
  void Revived();

  // Animation hooks, called by the soldier's clips (registered on the animator at creation).
  /// The jump clip's take-off: IsJumping on.
  void StartJumping();
  /// The jump clip's end: IsJumping off.
  void FinishedJumping();
  /// The landing clip's touch-down sound.
  void LandSound();
  /// The change clip started: IsSwapingWeapon on.
  void StartChangingWeapon();
  /// The change clip's exchange moment: the weapon in the hands is swapped (or put away).
  void UnequipEvent();
  /// The change clip ended: IsSwapingWeapon off.
  void FinishChangingWeapon();
  /// The reload clip ended: bullets move from the reserve; PlayerReloaded.
  void FinishedReloading();
  /// The throw clip's release: the grenade in the hand flies off.
  void GrenadeStartFlying();
  /// The throw clip ended.
  void GrenadeThrown();

  /// Registers the instance, checks the layer, draws the starting weapon, subscribes.
  void Awake() override;
  /// Ground test, walk blend, run decision, gravity, planar movement, then the aim point.
  void Update() override;
  /// The spine bends towards the aim.
  void OnAfterAnimation() override;
  /// The left hand is pinned to the weapon while the player can hold it, and let go otherwise.
  void OnAnimatorIK(int layerIndex) override;
  /// Unsubscribes and clears the instance.
  void OnDestroy() override;

 private:
  void CheckLayer() const;
  void RegisterAnimationHooks();
  void Subscribe();
  void Unsubscribe();
  bool CanMove() const { return IsAlive && !IsDrivingVehicle; }

  // Movement steps.
  void GroundTest();
  void WalkBlend();
  void RunDecision();
  void Gravity();
  void PlanarMovement();
  void UpdateFirePoint();
  void SpineIK();
  void Jump();
  void Crouch();
  void Stand();
  engine::Routine JumpPhase();

  // Requests and vehicle hooks.
  void OnJumpRequested();
  void OnCrouchRequested();
  void OnPlayerGetInVehicle();
  void OnPlayerGetOutVehicle();
  void OnFireRequested();
  void OnReloadRequested();
  void OnAimActivateRequested();
  void OnSwapWeaponRequested(int index);
  void OnDropWeaponRequested(int index);
  void OnGrenadeStartThrowRequest();
  void OnGrenadeFinishThrowRequest();

  // Combat steps.
  void Fire();
  engine::Routine FireFlag();
  void ActivateAim();
  void DeactivateAim();
  void LeaveAimingIfAiming();
  void ChangeWeaponUtility(bool hideWeapon);
  void Drop(int index);
  void SelectStartingWeapon();
  void Die();
  void StandUp();
  void HoldWeaponLayers(bool hold);
  bool IsSlot(int index) const;
  engine::ImageEffects* CameraEffects() const;

  engine::Ref<engine::CharacterController> _characterController;
  engine::Ref<engine::Animator> _animator;
  engine::AnimatorHandHold _leftHandHold{engine::AvatarIKGoal::LeftHand};
  engine::AnimatorHandHold _rightHandHold{engine::AvatarIKGoal::RightHand};
  static constexpr float SpineAimFadeSeconds = 0.15f;
  float _spineAim = 1;  // how far the spine turns to the aim (0..1)
  engine::Ref<engine::GameObject> _currentGrenade;
  engine::RoutineHandle _fireFlag;

  float _forward = 0;
  float _strafe = 0;
  float _movementLerpSpeed = 10;
  bool _jumpingTriggered = false;
  float _gravity = 0;
  float _baseGravity = 50;
  float _resetGravityValue = 1.2f;
  float _gravityModifier = 9.81f;
  bool _resetGravity = false;
  float _characterControllerInitialHeight = 2;
  engine::Vector3 _characterControllerInitialCenter{0};
  /// What this behaviour added to the game's events; goes with it.
  Corvid::Subscriptions subscriptions;
};

}  // namespace Warden
