#pragma once
// A weapon lying in the level: the player walking in takes it when a slot is free; the player
// dropping it lays it down in front of them as a pickup again.
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/core/Base.h"
#include "game/player/WeaponDropHandler.h"

namespace Warden {

class PlayerBehaviour;
class PlayerWeapon;

class WeaponPickUp : public Corvid::Base, public WeaponDropHandler {
 public:
  /// Units in front of the player a dropped weapon lands.
  static constexpr float DropDistance = 3;
  /// Name of the optional ground-marker child switched off on touch.
  static constexpr const char* MarkerChildName = "MagicCircleEmitter";

  /// The player's bone the weapon is carried on (bound from the player).
  engine::Ref<engine::Transform> parentBone;
  /// The weapon's placement under that bone (Euler degrees).
  engine::Vector3 localPosition{0};
  engine::Vector3 localEulerAngles{0};
  /// Raised after a pick-up and after a drop, for companions on the same object.
  engine::Notification<> OnWeaponPickedUpEvent, OnWeaponDroppedEvent;

  /// Hands the weapon to `player` if a slot is free, and carries it on the bone.
  void PickUpWeapon(PlayerBehaviour* player);
  /// Lays the weapon down in front of the player holding it.
  void DropWeapon() override;

  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  /// Takes the player's holder bone and this weapon's scope poses from the player.
  void BindToPlayer(const PlayerBehaviour& player);

  engine::Ref<engine::Collider> _collider;
  engine::Ref<PlayerWeapon> _playerWeapon;
};

}  // namespace Warden
