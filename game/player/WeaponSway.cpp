/*
 * Sways the weapon in the player's hands by easing its local position towards a small offset
 * opposed to the look input. Holder decides whether a frame does anything, and a new holding or a
 * new parent records the rest position. While the player aims, SwayCentre supplies the point to
 * sway about: the scope pose when there is one, else that rest position.
 */
#include "game/player/WeaponSway.h"

#include "engine/core/Time.h"
#include "game/input/InputController.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerWeapon.h"

namespace Warden {

void WeaponSway::Awake() { _weapon = GetComponent<PlayerWeapon>(); }

PlayerBehaviour* WeaponSway::Holder() const {
  PlayerBehaviour* player = GetComponentInParent<PlayerBehaviour>(true);
  return player && _weapon && player->CurrentWeaponBehaviour() == _weapon.Get() ? player : nullptr;
}

// In the first-person scope view the weapon hangs from the scope holder at its scope pose; swaying
// about the hand's rest there would pull the rifle into the eye.
engine::Vector3 WeaponSway::SwayCentre() const {
  const PlayerWeapon* weapon = _weapon.Get();
  const engine::Transform* pose =
      weapon && weapon->IsScoping() ? weapon->ScopeSettings.WeaponLocalPositionRotation.Get() : nullptr;
  return pose ? pose->LocalPosition() : _initialPosition;
}

void WeaponSway::LateUpdate() {
  _playerBehaviour = Holder();
  if (!_playerBehaviour) {
    _held = false;
    return;
  }
  // A local position means something else under another parent, so the rest point is taken again,
  // and the old smoothing velocity is dropped with it.
  if (!_held || _restParent.Get() != transform()->Parent()) {
    _held = true;
    _restParent = transform()->Parent();
    _initialPosition = transform()->LocalPosition();
    _currentVelocity = engine::Vector3(0);
    onceSet = true;
  }
  if (!_playerBehaviour->IsAiming) {
    // Runs on the first frame after aiming ends; later frames leave the position alone.
    if (!onceSet) transform()->SetLocalPosition(_initialPosition);
    onceSet = true;
    return;
  }
  onceSet = false;
  // With the default amounts, a look input of 4 gives -0.02, while 10 would give -0.05 and is held
  // at -0.03.
  const float x = engine::Mathf::Clamp(-InputController::HorizontalRotation() * _amount, -_maxAmount, _maxAmount);
  const float y = engine::Mathf::Clamp(-InputController::VerticalRotation() * _amount, -_maxAmount, _maxAmount);
  const float dt = GetTime().DeltaTime();
  // The smoothing time follows the frame time: at the default 6 and a frame of 0.02 s it is 0.12
  // s.
  transform()->SetLocalPosition(engine::Mathf::SmoothDamp(transform()->LocalPosition(),
                                                          SwayCentre() + engine::Vector3(x, y, 0),
                                                          _currentVelocity, _smooth * dt, dt));
}

}  // namespace Warden
