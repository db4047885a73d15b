// The combat and inventory half of the player: aim point, fire, reload, aiming, weapon slots,
// health, death and revive, and the player's side of a grenade throw.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"
#include "engine/ui/UIScreen.h"
#include "game/ads/AdsController.h"
#include "game/core/Events.h"
#include "game/mission/SoundManager.h"
#include "game/player/AbstractGrenade.h"
#include "game/player/EnemyBullet.h"
#include "game/player/MainCamera.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerWeapon.h"
#include "game/player/WeaponDropHandler.h"

namespace Warden {

using Corvid::Events;
using Clip = SoundManager::ClipName;

namespace {
constexpr float AimRayLength = 100;
constexpr float EnemyBulletDamage = 5;
constexpr float LowHealthLine = 30;
constexpr float GrenadeKillDistance = 2;
}  // namespace

PlayerWeapon* PlayerBehaviour::CurrentWeaponBehaviour() const { return weaponSettings.CurrentWeapon.Get(); }

// Checks the range alone, so a slot that passes may still be empty; −1, the index for no weapon,
// fails.
bool PlayerBehaviour::IsSlot(int index) const {
  return index >= 0 && index < static_cast<int>(weaponSettings.AllWeapons.size());
}

// A negative MaxWeaponCount counts as 0, since converted to the unsigned size it would become
// huge. Shrinking cuts slots from the end, so the remaining weapons keep their indices.
void PlayerBehaviour::ResizeWeaponSlots() { weaponSettings.AllWeapons.resize(std::max(0, MaxWeaponCount)); }

// --- Aim point -------------------------------------------------------------------------------

void PlayerBehaviour::UpdateFirePoint() {
  // Both results are reset first, so a frame without a camera or a hit leaves no stale target:
  // FireHitObject is empty and FirePoint falls back to the LookAt position, or the player's own.
  FireHitObject.Reset();
  FirePoint = IkSettings.LookAt ? IkSettings.LookAt->Position() : transform()->Position();
  const engine::Camera* camera = MainCamera::Find(GetEngine());
  if (!camera) return;
  const engine::Vector2 screen = GetEngine().GetService<engine::UIScreen>().Size();
  // The centre pixel with integer halving, as the crosshair sits.
  const engine::Vector2 centre(static_cast<float>(static_cast<int>(screen.x) / 2),
                               static_cast<float>(static_cast<int>(screen.y) / 2));
  auto& world = gameObject()->GetScene()->GetService<engine::PhysicsWorld>();
  const auto hit = world.Raycast(camera->transform()->Position(), MainCamera::DirectionThrough(*camera, centre, screen),
                                 AimRayLength, weaponSettings.shootingLayers);
  if (!hit) return;
  FirePoint = hit->Point;
  FireHitObject = hit->Collider->transform();
}

// --- Fire and reload -------------------------------------------------------------------------

void PlayerBehaviour::OnFireRequested() {
  if (!IsAlive) return;
  // A new request restarts the flag's full span; a routine left over from the previous shot would
  // otherwise clear IsFire too early.
  StopRoutine(_fireFlag);
  // The flag is raised before the weapon checks, so IsFire reports the request even when no shot
  // follows, for example with empty hands or in a vehicle.
  _fireFlag = StartRoutine(FireFlag());
  PlayerWeapon* weapon = CurrentWeaponBehaviour();
  if (!weapon || IsThrowingGrenade || !weapon->CanShoot() || IsDrivingVehicle) return;
  Fire();
}

engine::Routine PlayerBehaviour::FireFlag() {
  IsFire = true;
  co_await engine::EndOfFrame{};
  co_await engine::EndOfFrame{};
  IsFire = false;
}

// Expects a weapon in the hands and does not check for one; OnFireRequested has done so before
// calling.
void PlayerBehaviour::Fire() {
  PlayerWeapon* weapon = CurrentWeaponBehaviour();
  weapon->Fire(FirePoint);
  Events::PlayerFire.Call();
  // The counters are read after the shot, so firing the last round asks for a reload at once. With
  // an empty reserve as well, the block below also runs.
  if (weapon->BulletsInMag == 0) {
    SoundManager::PlayClip(Clip::DryGunShotSound);
    Events::ReloadRequested.Call();
  }
  if (weapon->BulletsAmount == 0 && weapon->BulletsInMag == 0) {
    DelayAction(
        1,
        [this] {
          // A second is long enough to fall: an offer over the body would hold the defeat.
          if (!IsAlive) return;
          SoundManager::PlayClip(Clip::DryGunShotSound);
          // The out-of-ammo event is raised only while a rewarded ad is loaded; the dry click
          // plays either way.
          if (AdsController::IsRewardedAdLoaded()) Events::GameOutOfAmmo.Call();
        },
        true);
  }
}

void PlayerBehaviour::OnReloadRequested() {
  PlayerWeapon* weapon = CurrentWeaponBehaviour();
  if (!IsAlive || !weapon || IsReloading || IsThrowingGrenade || IsDrivingVehicle || !weapon->CanReload()) return;
  // Stays set until the clip's hook calls FinishedReloading, and until then blocks another reload,
  // aiming, weapon swaps and grenade throws.
  IsReloading = true;
  if (_animator) _animator->SetTrigger(animationsParameters.reloadTrigger);
  weapon->Reload();
  LeaveAimingIfAiming();
}

// The weapon completes its reload here, at the end of the clip, and not when the reload was
// requested. The flag is cleared before PlayerReloaded, so listeners already see the reload as
// over.
void PlayerBehaviour::FinishedReloading() {
  if (PlayerWeapon* weapon = CurrentWeaponBehaviour()) weapon->ReloadFinished();
  IsReloading = false;
  Events::PlayerReloaded.Call();
}

// --- Aiming ----------------------------------------------------------------------------------

void PlayerBehaviour::OnAimActivateRequested() {
  PlayerWeapon* weapon = CurrentWeaponBehaviour();
  if (!IsAlive || !weapon || !weapon->ScopeSettings.IsAimingAvailable || IsReloading || IsDrivingVehicle ||
      IsSwapingWeapon)
    return;
  if (IsAiming)
    DeactivateAim();
  else
    ActivateAim();
}

void PlayerBehaviour::ActivateAim() {
  IsAiming = true;
  if (PlayerWeapon* weapon = CurrentWeaponBehaviour()) weapon->ScopeActive();
  sounds.PlaySound(sounds.ZoomInSound);
  Events::PlayerAimActivated.Call();
}

void PlayerBehaviour::DeactivateAim() {
  IsAiming = false;
  if (PlayerWeapon* weapon = CurrentWeaponBehaviour()) weapon->ScopeDisactivate();
  sounds.PlaySound(sounds.ZoomOutSound);
  Events::PlayerAimDeactivated.Call();
}

void PlayerBehaviour::LeaveAimingIfAiming() {
  if (IsAiming) DeactivateAim();
}

// --- Weapon slots ----------------------------------------------------------------------------

void PlayerBehaviour::ChangeWeaponUtility(bool hideWeapon) {
  LeaveAimingIfAiming();
  sounds.PlaySound(sounds.ChangeWeaponSound);
  IsUnarmedMode = hideWeapon;
  if (!_animator) return;
  _animator->SetTrigger(animationsParameters.changeWeaponTrigger);
  // The animator learns only whether the hands are empty (−1) or armed (0), not which slot is
  // selected.
  _animator->SetInteger(animationsParameters.weaponInt, hideWeapon ? -1 : 0);
}

// Hides the old weapon before CurrentWeapon is overwritten, as that reference is the way to reach
// it. Then IsUnarmedMode and CurrentWeaponIndex, set when the change began, decide the outcome.
// Going from slot 0 to slot 2, the index is already 2 here while CurrentWeapon still names slot
// 0's weapon.
void PlayerBehaviour::UnequipEvent() {
  if (PlayerWeapon* held = CurrentWeaponBehaviour()) held->gameObject()->SetActive(false);
  // An index outside the slots ends like putting the weapon away, which also covers whatever
  // SetCurrentWeaponUtiliy stored unchecked.
  if (IsUnarmedMode || !IsSlot(CurrentWeaponIndex)) {
    CurrentWeaponIndex = -1;
    weaponSettings.CurrentWeapon.Reset();
    Events::PlayerHideWeapon.Call();
    return;
  }
  weaponSettings.CurrentWeapon = weaponSettings.AllWeapons[CurrentWeaponIndex];
  if (PlayerWeapon* drawn = CurrentWeaponBehaviour()) drawn->gameObject()->SetActive(true);
  Events::PlayerShowWeapon.Call();
}

void PlayerBehaviour::StartChangingWeapon() { IsSwapingWeapon = true; }
void PlayerBehaviour::FinishChangingWeapon() { IsSwapingWeapon = false; }

void PlayerBehaviour::SetCurrentWeapon(int index) {
  if (!IsSlot(index) || !weaponSettings.AllWeapons[index]) return;
  // Choosing the slot already in the hands toggles it away. The index keeps its value until
  // UnequipEvent sets it to −1.
  if (index == CurrentWeaponIndex) {
    ChangeWeaponUtility(true);
    return;
  }
  ChangeWeaponUtility(false);
  // The index moves at once, ahead of the weapon itself; UnequipEvent reads it later to find what
  // to draw.
  CurrentWeaponIndex = index;
}

// Unlike SetCurrentWeapon, this does not toggle: passing the current index draws the same weapon
// again.
void PlayerBehaviour::SetCurrentWeaponUtiliy(int index) {
  ChangeWeaponUtility(false);
  CurrentWeaponIndex = index;
}

void PlayerBehaviour::HideCurrentWeapon() { ChangeWeaponUtility(true); }

void PlayerBehaviour::OnSwapWeaponRequested(int index) {
  if (!IsAlive || IsSwapingWeapon || IsReloading || IsThrowingGrenade || IsDrivingVehicle) return;
  SetCurrentWeapon(index);
}

void PlayerBehaviour::OnDropWeaponRequested(int index) {
  if (!IsAlive || IsUnarmedMode || IsDrivingVehicle) return;
  Drop(index);
}

void PlayerBehaviour::Drop(int index) {
  if (!IsSlot(index)) return;
  PlayerWeapon* weapon = weaponSettings.AllWeapons[index].Get();
  if (!weapon) return;
  auto* pickup = weapon->GetComponent<WeaponDropHandler>();
  if (!pickup) return;
  LeaveAimingIfAiming();
  sounds.PlaySound(sounds.ChangeWeaponSound);
  // Dropping the held weapon empties the hands immediately. The change trigger is not set, so this
  // path does not rely on UnequipEvent to clear the reference and index.
  if (index == CurrentWeaponIndex) {
    IsUnarmedMode = true;
    if (_animator) _animator->SetInteger(animationsParameters.weaponInt, -1);
    weaponSettings.CurrentWeapon.Reset();
    CurrentWeaponIndex = -1;
  }
  // A weapon stored in a slot but not held is inactive, so it must be switched on to appear as a
  // pickup.
  weapon->gameObject()->SetActive(true);
  pickup->DropWeapon();
  weaponSettings.AllWeapons[index].Reset();
  // Raised after the slot is emptied, so a listener calling CanPickUpWeapon already finds the
  // room.
  Events::PlayerDropWeapon.Call(weapon);
}

bool PlayerBehaviour::CanPickUpWeapon() const {
  for (const auto& slot : weaponSettings.AllWeapons)
    if (!slot) return true;
  return false;
}

// Takes the lowest empty slot: with slots 0 and 2 filled, the weapon goes into 1. With no empty
// slot nothing is stored and no event is raised, so callers should ask CanPickUpWeapon first.
void PlayerBehaviour::PickUpWeapon(PlayerWeapon* weapon) {
  for (int i = 0; i < static_cast<int>(weaponSettings.AllWeapons.size()); ++i) {
    if (weaponSettings.AllWeapons[i]) continue;
    weaponSettings.AllWeapons[i] = weapon;
    SetCurrentWeapon(i);
    Events::PlayerPickedUpWeapon.Call(weapon);
    return;
  }
}

// Hides every slotted weapon, then looks for the slot whose tag matches the preset CurrentWeapon;
// objects are compared by tag, not identity, and the first match wins. The weapon becomes visible
// later, through UnequipEvent. Without a preset or a match the player starts unarmed.
void PlayerBehaviour::SelectStartingWeapon() {
  for (const auto& slot : weaponSettings.AllWeapons)
    if (slot) slot->gameObject()->SetActive(false);
  if (const PlayerWeapon* start = CurrentWeaponBehaviour()) {
    const std::string& tag = start->gameObject()->Tag();
    for (int i = 0; i < static_cast<int>(weaponSettings.AllWeapons.size()); ++i) {
      const PlayerWeapon* slot = weaponSettings.AllWeapons[i].Get();
      if (slot && slot->gameObject()->Tag() == tag) {
        SetCurrentWeapon(i);
        return;
      }
    }
  }
  ChangeWeaponUtility(true);
}

// --- Health, death and revive ----------------------------------------------------------------

engine::ImageEffects* PlayerBehaviour::CameraEffects() const {
  if (engine::Camera* camera = MainCamera::Find(GetEngine()))
    if (auto* effects = camera->GetComponent<engine::ImageEffects>()) return effects;
  return GetEngine().FindObjectOfType<engine::ImageEffects>();
}

void PlayerBehaviour::AddDeltaHP(float delta) {
  hp = engine::Mathf::Clamp(hp + delta, 0.0f, MaxHP);
  Events::PlayerChangedHP.Call();
  engine::ImageEffects* effects = CameraEffects();
  // Exactly 30 already counts as low: a 5-point hit at 35 gives 30 and the blood flash, while one
  // at 40 gives 35 and the plain hit flash.
  if (hp > LowHealthLine) {
    if (effects) effects->Flash(engine::EffectKind::HitFlash, 0.3f);
  } else {
    if (effects) {
      engine::EffectPreset blood = engine::EffectPreset::DefaultFor(engine::EffectKind::BloodFlash);
      blood.Amount = 0.1f;
      effects->Flash(engine::EffectKind::BloodFlash, blood, 0.7f);
    }
    // The clip plays at exactly these two values. Bullet hits of 5 from full health land on both;
    // a change that steps over them, such as 35 to 25, plays nothing.
    if (hp == 30 || hp == 10) SoundManager::PlayClip(Clip::LowHPSound);
  }
  // Listeners of PlayerChangedHP have already run by now. Further hits at 0 reach Die again, which
  // returns at once for a dead player.
  if (hp <= 0) Die();
}

void PlayerBehaviour::RefillHP(float delta) {
  hp = engine::Mathf::Clamp(hp + delta, 0.0f, MaxHP);
  Events::PlayerChangedHP.Call();
}

void PlayerBehaviour::OnBulletHit(EnemyBullet* bullet) {
  sounds.PlaySound(sounds.HitSound);
  AddDeltaHP(-EnemyBulletDamage);
  Events::PlayerBulletHit.Call(bullet);
  engine::ParticleSystem* blood = BloodEffect.Get();
  if (!blood || !bullet) return;
  // The effect keeps its own x and z and takes just the bullet's height, so the blood stays on the
  // body.
  engine::Vector3 at = blood->transform()->Position();
  at.y = bullet->transform()->Position().y;
  blood->transform()->SetPosition(at);
  blood->Play();
}

void PlayerBehaviour::OnZombieHit(ZombieBehaviour* zombie, float damage) {
  SoundManager::PlayClip(Clip::ZombieAttackSound);
  AddDeltaHP(-damage);
  Events::PlayerZombieHit.Call(zombie);
}

void PlayerBehaviour::OnGrenadeHit(AbstractGrenade* grenade) {
  if (!grenade) return;
  // Kills outright without going through hp. The blast may report the player once per collider;
  // the repeats end at Die's first check.
  if (glm::distance(transform()->Position(), grenade->transform()->Position()) < GrenadeKillDistance) Die();
}

void PlayerBehaviour::Die() {
  if (!IsAlive) return;
  // Cleared before any event goes out, so a listener that causes more damage cannot start a second
  // death.
  IsAlive = false;
  if (_characterController) _characterController->SetEnabled(false);
  if (_animator) {
    // In a vehicle the death clip is skipped and the weapon layers keep their weights.
    if (!IsDrivingVehicle) {
      _animator->SetTrigger(animationsParameters.dieTrigger);
      HoldWeaponLayers(false);
    }
    _animator->SetBool(animationsParameters.aimingBool, false);
  }
  // Asks for the throw to be finished, so a grenade already in the hand is not left waiting for a
  // release request. The finish handler does not test IsAlive and accepts this after death.
  if (IsThrowingGrenade) Events::GrenadeFinishThrowRequest.Call();
  LeaveAimingIfAiming();
  Events::PlayerDied.Call();
  SoundManager::PlayClip(Clip::PlayerDeathSound);
}

// Restores the flag, controller, pose and health before announcing the revive, so listeners find a
// standing player with 100 hp.
void PlayerBehaviour::Revived() {
  IsAlive = true;
  if (_characterController) _characterController->SetEnabled(true);
  StandUp();
  RefillHP(MaxHP);
  Events::PlayerRevived.Call();
}

// The death clip ends on the ground and leads nowhere, so the body is put back in the state its
// locomotion starts from; a death trigger not yet taken must not knock it down again.
void PlayerBehaviour::StandUp() {
  const engine::AnimatorController* controller = _animator ? _animator->Controller() : nullptr;
  if (!controller) return;
  _animator->ResetTrigger(animationsParameters.dieTrigger);
  // Layer 0 is the base locomotion; playing its default state directly needs no transition out of
  // the death clip.
  _animator->Play(controller->Layers().front().DefaultState);
  HoldWeaponLayers(true);
}

// The layers above the base hold the weapon up; a falling body is posed by its locomotion alone,
// and the weapon layers come back, in whatever state they went on in, once it stands again.
void PlayerBehaviour::HoldWeaponLayers(bool hold) {
  const engine::AnimatorController* controller = _animator ? _animator->Controller() : nullptr;
  if (!controller) return;
  // Starts at 1 to leave the base layer alone. Restored weights come from the controller's
  // defaults, not from the values in force before the fall.
  for (int i = 1; i < _animator->LayerCount(); ++i)
    _animator->SetLayerWeight(i, hold ? controller->Layers()[i].DefaultWeight : 0.0f);
}

// --- Grenade throw ---------------------------------------------------------------------------

void PlayerBehaviour::OnGrenadeStartThrowRequest() {
  PlayerGrenadeSettings& g = grenadeSettings;
  if (!IsAlive || !g.GrenadeTemplate || IsThrowingGrenade || IsReloading || IsDrivingVehicle || g.totalGrenade < 1)
    return;
  // The grenade is spent when the throw begins, not at release.
  g.totalGrenade -= 1;
  LeaveAimingIfAiming();
  if (_animator) _animator->SetTrigger(animationsParameters.standGrenadeTrigger);
  // Holds until the clip's GrenadeThrown hook, and blocks firing, reloading, swapping and a second
  // throw meanwhile.
  IsThrowingGrenade = true;
  engine::Transform* at = g.GrenadePosition ? g.GrenadePosition.Get() : transform();
  engine::GameObject* grenade = GetEngine().Instantiate(*g.GrenadeTemplate, at->Position(), at->Rotation(),
                                                        g.GrenadeArmParent.Get());
  // Kept so that GrenadeStartFlying, called later by the clip, can find the grenade to release.
  _currentGrenade = grenade;
  if (auto* ready = grenade->GetComponent<AbstractGrenade>()) ready->OnReady();
  Events::PlayerStartGrenadeThrow.Call();
  engine::Log::Info("PlayerBehaviour", "Grenades left: " + std::to_string(g.totalGrenade));
}

void PlayerBehaviour::OnGrenadeFinishThrowRequest() {
  if (IsThrowingGrenade && _animator) _animator->SetTrigger(animationsParameters.standThrowGrenadeTrigger);
}

void PlayerBehaviour::GrenadeStartFlying() {
  if (engine::GameObject* held = _currentGrenade.Get())
    if (auto* grenade = held->GetComponent<AbstractGrenade>()) grenade->Throw(GetGreandeVelocity());
  _currentGrenade.Reset();
  Events::PlayerFinishGreandeThrow.Call();
}

void PlayerBehaviour::GrenadeThrown() { IsThrowingGrenade = false; }

// The predicted path uses this same value, which keeps line and throw in agreement. A level view
// gives 10 forward and 7 up; looking straight down gives −10 + 7 = −3 vertically. Without a camera
// the body's forward is used.
engine::Vector3 PlayerBehaviour::GetGreandeVelocity() const {
  const engine::Camera* camera = MainCamera::Find(GetEngine());
  const engine::Vector3 forward = camera ? camera->transform()->Forward() : transform()->Forward();
  return 10.0f * forward + engine::Vector3(0, 7, 0);
}

}  // namespace Warden
