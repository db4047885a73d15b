/*
 * Moves a weapon between lying in the level and hanging from the player's bone. Touching the
 * trigger binds the weapon to the player's settings, tries the pick-up and updates the chooser;
 * dropping detaches it and makes it a pickup again. The collider is on only while the weapon lies
 * free, and both events are raised last, when parent, pose and collider are final.
 */
#include "game/opponents/WeaponPickUp.h"

#include "engine/core/Engine.h"
#include "game/mission/SoundManager.h"
#include "game/opponents/PickupSupport.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerWeapon.h"

namespace Warden {

void WeaponPickUp::Awake() {
  _collider = GetComponent<engine::Collider>();
  // A trigger lets the player walk into the weapon and reports the touch to OnTriggerEnter.
  if (_collider) _collider->SetTrigger(true);
  _playerWeapon = GetComponent<PlayerWeapon>();
}

void WeaponPickUp::OnEnable() {
  if (const PlayerBehaviour* player = PlayerBehaviour::GetInstance()) BindToPlayer(*player);
}

void WeaponPickUp::BindToPlayer(const PlayerBehaviour& player) {
  const PlayerWeaponSettings& settings = player.weaponSettings;
  // Bound before the checks below, so the bone is known even when no scope pose applies.
  parentBone = settings.GunHolderParentBone;
  PlayerWeapon* weapon = _playerWeapon.Get();
  if (!weapon) return;
  const int i = weapon->gunIndexNo;
  // A weapon whose index has no entry in the player's list keeps the scope settings it already
  // has.
  if (i < 0 || i >= static_cast<int>(settings.weaponsScopePositions.size())) return;
  const ScopeCamPositions& scope = settings.weaponsScopePositions[i];
  weapon->ScopeSettings.CameraPosition = scope.CameraScopePos;
  // Other scopes need only the camera position; an FPS scope also moves the weapon itself under
  // the scope holder.
  if (!scope.isFPS) return;
  weapon->ScopeSettings.WeaponLocalPositionRotation = scope.FPSScopePos;
  weapon->ScopeSettings.WeaponParent = settings.ScopeHolderPos;
}

void WeaponPickUp::OnTriggerEnter(engine::Collider& other) {
  PlayerBehaviour* player = PickupSupport::PlayerOf(other);
  if (!player) return;
  // Repeated here because the player may not have existed yet when OnEnable ran.
  BindToPlayer(*player);
  if (engine::Transform* marker = transform()->Find(MarkerChildName)) marker->gameObject()->SetActive(false);
  PickupSupport::RemoveRadarMarker(*gameObject());
  PickUpWeapon(player);
  if (const PlayerWeapon* weapon = _playerWeapon.Get())
    PickupSupport::SelectInChooser(*gameObject(), weapon->gunIndexNo);
}

void WeaponPickUp::PickUpWeapon(PlayerBehaviour* player) {
  PlayerWeapon* weapon = _playerWeapon.Get();
  if (!player || !weapon || !player->CanPickUpWeapon()) return;
  player->PickUpWeapon(weapon);
  // While carried, the weapon must not set off its own trigger again.
  if (_collider) _collider->SetEnabled(false);
  SoundManager::PlayClip(SoundManager::ClipName::LootPickUpSound);
  // The pose is set after parenting because it is relative to the bone.
  transform()->SetParent(parentBone.Get(), false);
  transform()->SetLocalPosition(localPosition);
  transform()->SetLocalEulerAngles(localEulerAngles);
  weapon->UpdateParent();
  OnWeaponPickedUpEvent.Raise();
}

void WeaponPickUp::DropWeapon() {
  engine::Transform* t = transform();
  if (const PlayerBehaviour* holder = PlayerBehaviour::GetInstance())
    t->SetPosition(t->Position() + holder->transform()->Forward() * DropDistance);
  // On the ground plane of the player, at the height of the bone it hung from.
  if (const engine::Transform* bone = t->Parent()) {
    engine::Vector3 at = t->Position();
    at.y = bone->Position().y;
    t->SetPosition(at);
  }
  // Keeps the world position just computed; only the link to the bone is cut.
  t->SetParent(nullptr, true);
  PickupSupport::EnableRadarMarker(*gameObject());
  // Switched on only after the move, so the trigger becomes active at the landing place and not at
  // the player's hand.
  if (_collider) _collider->SetEnabled(true);
  PickupSupport::SelectInChooser(*gameObject(), -1);
  OnWeaponDroppedEvent.Raise();
}

}  // namespace Warden
