/*
 * Switches the animator and the scale whenever the WeaponPickUp on the same object reports a
 * pick-up or a drop. Until the first event the object keeps the scale and animator state it was
 * set up with.
 */
#include "game/opponents/WeaponPickUpAdditional.h"

#include "game/opponents/WeaponPickUp.h"

namespace Warden {

void WeaponPickUpAdditional::Awake() {
  // An animator assigned beforehand wins over the one on this object.
  if (!_animator) _animator = GetComponent<engine::Animator>();
  WeaponPickUp* pickup = GetComponent<WeaponPickUp>();
  if (!pickup) return;
  pickup->OnWeaponPickedUpEvent.Subscribe(this, [this] { OnPickedUp(); });
  pickup->OnWeaponDroppedEvent.Subscribe(this, [this] { OnDropped(); });
}

void WeaponPickUpAdditional::OnPickedUp() {
  if (_animator) _animator->SetEnabled(false);
  transform()->SetLocalScale(engine::Vector3(HeldScale));
}

void WeaponPickUpAdditional::OnDropped() {
  if (_animator) _animator->SetEnabled(true);
  transform()->SetLocalScale(engine::Vector3(GroundScale));
}

}  // namespace Warden
