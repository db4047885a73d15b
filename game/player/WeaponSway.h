#pragma once
// Moves the held weapon slightly against the look input while the player aims.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace Warden {

class PlayerBehaviour;
class PlayerWeapon;

class WeaponSway : public engine::Behaviour {
 public:
  /// Offset per unit of look input, local units.
  float _amount = 0.005f;
  /// Largest offset on each axis, local units.
  float _maxAmount = 0.03f;
  /// Smoothing time in frames (× the frame time).
  float _smooth = 6;

  /// Remembers the rest position and finds the player.
  void Awake() override;
  /// After movement: sways while aiming, else returns to rest once.
  void LateUpdate() override;

 private:
  engine::Vector3 SwayCentre() const;

  bool onceSet = false;
  engine::Vector3 _initialPosition{0};
  engine::Vector3 _currentVelocity{0};
  engine::Ref<PlayerBehaviour> _playerBehaviour;
  engine::Ref<PlayerWeapon> _weapon;
};

}  // namespace Warden
