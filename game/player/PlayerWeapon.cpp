/*
 * Spends one round per shot and keeps two gates, _canShoot and _canReload, that decide when the
 * next shot or reload may start. Fire closes the first and a delayed action opens it again; Reload
 * closes both until ReloadFinished opens them. The scope view moves the same object between two
 * parents, so UpdateParent must have stored the hand pose before ScopeDisactivate can put the
 * weapon back. Ejected cases are pooled per weapon.
 */
#include "game/player/PlayerWeapon.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/mission/SoundManager.h"
#include "game/opponents/WeaponSelectionDisplay.h"
#include "game/player/BulletShell.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {

using Clip = SoundManager::ClipName;

void PlayerWeapon::Awake() {
  _canShoot = BulletsInMag > 0;
  if (ScopeSettings.IsAimingAvailable) UpdateParent();
}

void PlayerWeapon::OnEnable() {
  PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  if (!player) return;
  const auto& positions = player->weaponSettings.weaponsScopePositions;
  if (gunIndexNo < 0 || gunIndexNo >= static_cast<int>(positions.size())) {
    engine::Log::Error("PlayerWeapon", "No scope position for weapon index " + std::to_string(gunIndexNo));
    return;
  }
  const ScopeCamPositions& entry = positions[gunIndexNo];
  ScopeSettings.CameraPosition = entry.CameraScopePos;
  if (entry.isFPS) {
    ScopeSettings.WeaponLocalPositionRotation = entry.FPSScopePos;
    ScopeSettings.WeaponParent = player->weaponSettings.ScopeHolderPos;
  }
}

void PlayerWeapon::UpdateParent() {
  _startParent = transform()->Parent();
  _startLocalPosition = transform()->LocalPosition();
  _startLocalRotation = transform()->LocalEulerAngles();
}

void PlayerWeapon::Fire(const engine::Vector3& positionWhereToFire) {
  // _canShoot alone does not prove there is a round, because the delay after a dry trigger opens
  // it on an empty magazine too; hence the count is tested as well.
  if (!_canShoot || BulletsInMag < 1) {
    DryTrigger();
    return;
  }
  // The kick is set from the scope pose, not added to the current angles, so rapid shots do not
  // pile up. The earlier return is stopped first, or two routines would turn the weapon at once.
  if (_isScoping) {
    if (auto* pose = ScopeSettings.WeaponLocalPositionRotation.Get())
      transform()->SetLocalEulerAngles(pose->LocalEulerAngles() + ScopeSettings.WeaponRotationShooting);
    StopRoutine(_recoilReturn);
    _recoilReturn = StartRoutine(ScopeRecoilReturn());
  }
  _canShoot = false;
  ReenableShootingAfter(ShootFrequency);
  BulletsInMag -= 1;
  Restart(FireSound);
  SpawnMuzzleFlash();
  // The bullet is created with BulletPosition's rotation, so the aim must be set before it.
  Aim(positionWhereToFire);
  if (BulletTemplate && BulletPosition)
    GetEngine().Instantiate(*BulletTemplate, BulletPosition->Position(), BulletPosition->Rotation());
  if (bulletShellTemplate) EjectShell();
  ShowInChooser();
}

// The chooser's buttons stand for the player's slots, so the gun in the hands is marked by its
// slot; the counts on the bar follow every shot.
void PlayerWeapon::ShowInChooser() {
  const PlayerBehaviour* player = GetComponentInParent<PlayerBehaviour>(true);
  if (!player || player->CurrentWeaponBehaviour() != this) return;
  auto* chooser = GetEngine().FindObjectOfType<WeaponSelectionDisplay>(true);
  if (!chooser) return;
  chooser->SetSelectedButtonId(player->CurrentWeaponIndex);
  chooser->UpdateButtonsInfo();
}

void PlayerWeapon::DryTrigger() {
  Restart(IdleSound);
  SoundManager::PlayClip(Clip::DryGunShotSound);
  _canShoot = false;
  ReenableShootingAfter(0.4f);
}

void PlayerWeapon::ReenableShootingAfter(float delay) {
  // _canReload is false exactly while a reload runs, so a delay ending then leaves the gate shut
  // for ReloadFinished to open.
  DelayAction(delay, [this] {
    if (_canReload) _canShoot = true;
  });
}

void PlayerWeapon::Aim(const engine::Vector3& positionWhereToFire) {
  if (!BulletPosition) return;
  if (positionWhereToFire != engine::Vector3(0))
    BulletPosition->LookAt(positionWhereToFire);
  else
    BulletPosition->SetEulerAngles(_emptyFireVector);
}

void PlayerWeapon::SpawnMuzzleFlash() {
  if (!FireMuzzleFlash || !MuzzlePosition) return;
  engine::GameObject* flash =
      GetEngine().Instantiate(*FireMuzzleFlash, MuzzlePosition->Position(), MuzzlePosition->Rotation());
  GetEngine().Destroy(flash, 2);
}

void PlayerWeapon::EjectShell() {
  engine::Transform* at = EjectPos ? EjectPos->transform() : transform();
  ParkedShell().Throw(at->Position(), at->Rotation(),
                      transform()->Right() * engine::Random::Range(1.0f, shellEjectSpeed));
  SoundManager::PlayClip(Clip::BulletShellFallSound);
}

// Automatic fire throws a case every few frames: cases whose time is up are thrown again rather
// than a new body built and destroyed per shot.
BulletShell& PlayerWeapon::ParkedShell() {
  // Dead references go first because the loop below dereferences each entry. The pool grows only
  // when every case in it is still active.
  std::erase_if(_shells, [](const engine::Ref<BulletShell>& s) { return !s; });  // gone with a scene
  for (const engine::Ref<BulletShell>& shell : _shells)
    if (!shell->gameObject()->ActiveSelf()) return *shell;
  engine::GameObject* made = GetEngine().Instantiate(*bulletShellTemplate);
  auto* shell = made->GetComponent<BulletShell>();
  if (!shell) shell = made->AddComponent<BulletShell>();
  _shells.emplace_back(shell);
  return *shell;
}

void PlayerWeapon::Reload() {
  _isReloading = true;
  _canShoot = false;
  _canReload = false;
}

void PlayerWeapon::ReloadFinished() {
  // The smaller of free space and reserve moves. With 12 of 30 in the magazine and 10 in reserve,
  // min(18, 10) leaves 22 and 0; with 30 in reserve it leaves 30 and 12.
  const int add = std::min(MagCapacity - BulletsInMag, BulletsAmount);
  BulletsInMag += add;
  BulletsAmount -= add;
  _canShoot = _canReload = true;
  _isReloading = false;
}

void PlayerWeapon::ScopeActive() {
  if (!ScopeSettings.IsAimingAvailable || !ScopeSettings.IsFPS) return;
  transform()->SetParent(ScopeSettings.WeaponParent.Get(), false);
  if (auto* pose = ScopeSettings.WeaponLocalPositionRotation.Get()) {
    transform()->SetLocalPosition(pose->LocalPosition());
    transform()->SetLocalRotation(pose->LocalRotation());
  }
  if (auto* hands = ScopeSettings.Hands.Get()) hands->SetActive(true);
  _isScoping = true;
}

void PlayerWeapon::ScopeDisactivate() {
  if (!ScopeSettings.IsAimingAvailable || !ScopeSettings.IsFPS) return;
  transform()->SetParent(_startParent.Get(), false);
  transform()->SetLocalPosition(_startLocalPosition);
  transform()->SetLocalEulerAngles(_startLocalRotation);
  if (auto* hands = ScopeSettings.Hands.Get()) hands->SetActive(false);
  // This also ends ScopeRecoilReturn at its next check, so it stops turning a weapon that is back
  // in the hand.
  _isScoping = false;
}

engine::Routine PlayerWeapon::ScopeRecoilReturn() {
  while (_isScoping) {
    const engine::Transform* pose = ScopeSettings.WeaponLocalPositionRotation.Get();
    if (!pose) co_return;
    const float x = transform()->LocalEulerAngles().x;
    // Each frame closes BackSpeed of the remaining turn, which alone would never quite arrive, so
    // the last 0.005 degrees are snapped. At 0.1 a pure pitch kick of 2 degrees takes about 57
    // frames. DeltaAngle keeps 359.9 and 0.1 degrees only 0.2 apart across the wrap.
    if (std::abs(engine::Mathf::DeltaAngle(pose->LocalEulerAngles().x, x)) <= 0.005f) {
      transform()->SetLocalEulerAngles(pose->LocalEulerAngles());
      co_return;
    }
    transform()->SetLocalRotation(engine::Mathf::Slerp(transform()->LocalRotation(), pose->LocalRotation(), BackSpeed));
    co_await engine::NextFrame{};
  }
}

void PlayerWeapon::Restart(const engine::Ref<engine::AudioSource>& source) {
  if (!source) return;
  source->Stop();
  source->Play();
}

}  // namespace Warden
