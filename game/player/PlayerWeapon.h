#pragma once
// One weapon in the player's hands: ammunition, fire rate, bullets, flash, shells and the scope view.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/core/Base.h"
#include "game/player/WeaponScopeSettings.h"

namespace Warden {

class BulletShell;

class PlayerWeapon : public Corvid::Base {
 public:
  /// Catalogue number: index into the player's scope positions and the weapon chooser.
  int gunIndexNo = 0;
  /// The bullet spawned per shot.
  const engine::Prefab* BulletTemplate = nullptr;
  /// Where bullets start; turned to the aim point before each shot.
  engine::Ref<engine::Transform> BulletPosition;
  /// Bullets a full magazine holds.
  int MagCapacity = 30;
  /// Bullets in the magazine.
  int BulletsInMag = 30;
  /// Reserve bullets outside the magazine.
  int BulletsAmount = 30;
  /// Seconds between shots.
  float ShootFrequency = 0.14f;
  /// Smallest and largest upward camera kick per shot, degrees.
  float MinDeviationAlongY = 0.1f;
  float MaxDeviationAlongY = 0.3f;
  /// Largest sideways camera kick per shot, degrees.
  float DeviationAlongX = 0.1f;
  /// Roll of the camera shake per shot, degrees.
  float CameraShakeForce = 3;
  /// Shot sound.
  engine::Ref<engine::AudioSource> FireSound;
  /// Sound of a dry trigger.
  engine::Ref<engine::AudioSource> IdleSound;
  /// Muzzle flash spawned per shot (removed after 2 s).
  const engine::Prefab* FireMuzzleFlash = nullptr;
  /// Where the flash appears.
  engine::Ref<engine::Transform> MuzzlePosition;
  /// Ejected case, a physics body, thrown once per shot and kept for the next; none ejects nothing.
  const engine::Prefab* bulletShellTemplate = nullptr;
  /// Upper bound of a shell's sideways speed, units per second.
  float shellEjectSpeed = 3;
  /// Where shells appear.
  engine::Ref<engine::GameObject> EjectPos;
  /// Left-hand target of the player's IK.
  engine::Ref<engine::Transform> LeftHandIk;
  /// Scope and aiming data.
  WeaponScopeSettings ScopeSettings;
  /// Interpolation factor per frame of the scope recoil return.
  float BackSpeed = 0.1f;

  /// Not cooling down, reloading or dry, and the magazine holds a bullet.
  bool CanShoot() const { return _canShoot && BulletsInMag > 0 && gameObject()->ActiveInHierarchy(); }
  /// Not reloading, the magazine is not full and the reserve holds a bullet.
  bool CanReload() const { return _canReload && BulletsInMag != MagCapacity && BulletsAmount > 0; }
  /// A reload runs.
  bool IsReloading() const { return _isReloading; }
  /// The first-person scope view is on.
  bool IsScoping() const { return _isScoping; }

  /// One shot towards `positionWhereToFire` (world); the origin means straight along the empty-fire angles.
  void Fire(const engine::Vector3& positionWhereToFire);
  /// Starts a reload: shooting and reloading are blocked until ReloadFinished.
  void Reload();
  /// Moves bullets from the reserve into the magazine and unblocks the weapon.
  void ReloadFinished();
  /// Enters the first-person scope view (weapons that aim first-person only).
  void ScopeActive();
  /// Leaves the first-person scope view.
  void ScopeDisactivate();
  /// Remembers the current parent and local pose as the place in the hand.
  void UpdateParent();

  /// Arms the fire gate and remembers the hand pose of a weapon that can scope.
  void Awake() override;
  /// Takes the camera and first-person poses from the player's scope table.
  void OnEnable() override;

 private:
  void DryTrigger();
  /// Shooting comes back after `delay`, unless a reload started meanwhile.
  void ReenableShootingAfter(float delay);
  void Aim(const engine::Vector3& positionWhereToFire);
  void SpawnMuzzleFlash();
  void EjectShell();
  /// A case of this weapon's whose time is up, or a new one.
  BulletShell& ParkedShell();
  /// Marks this weapon's slot on the in-game chooser and redraws its counts.
  void ShowInChooser();
  engine::Routine ScopeRecoilReturn();
  static void Restart(const engine::Ref<engine::AudioSource>& source);

  bool _canShoot = true;
  bool _canReload = true;
  bool _isReloading = false;
  bool _isScoping = false;
  engine::Vector3 _emptyFireVector{-90, 0, 0};
  engine::Ref<engine::Transform> _startParent;
  engine::Vector3 _startLocalPosition{0};
  engine::Vector3 _startLocalRotation{0};
  engine::RoutineHandle _recoilReturn;
  std::vector<engine::Ref<BulletShell>> _shells;
};

}  // namespace Warden
