#include "game/player/WeaponSway.h"

#include "engine/core/Time.h"
#include "game/input/InputController.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerWeapon.h"

namespace Warden {

void WeaponSway::Awake() {
  _initialPosition = transform()->LocalPosition();
  _playerBehaviour = GetComponentInParent<PlayerBehaviour>(true);
  _weapon = GetComponent<PlayerWeapon>();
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
  if (!_playerBehaviour) _playerBehaviour = PlayerBehaviour::GetInstance();
  if (!_playerBehaviour || !_playerBehaviour->IsAiming) {
    if (!onceSet) transform()->SetLocalPosition(_initialPosition);
    onceSet = true;
    return;
  }
  onceSet = false;
  const float x = engine::Mathf::Clamp(-InputController::HorizontalRotation() * _amount, -_maxAmount, _maxAmount);
  const float y = engine::Mathf::Clamp(-InputController::VerticalRotation() * _amount, -_maxAmount, _maxAmount);
  const float dt = GetTime().DeltaTime();
  transform()->SetLocalPosition(engine::Mathf::SmoothDamp(transform()->LocalPosition(),
                                                          SwayCentre() + engine::Vector3(x, y, 0),
                                                          _currentVelocity, _smooth * dt, dt));
}

}  // namespace Warden
