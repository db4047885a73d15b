#pragma once
// Moves the held weapon slightly against the look input while the player aims. Every weapon
// object carries one, but only the weapon in the player's hands sways, about its place in the
// hand as it is when it comes to be held (after each pickup, swap or scope change); a weapon
// lying in the world or in another's hands is left where it is.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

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

  /// Finds the weapon on this object.
  void Awake() override;
  /// After movement: sways the held weapon while aiming, else returns it to rest once.
  void LateUpdate() override;

 private:
  engine::Vector3 SwayCentre() const;
  /// The player holding this weapon in the hands now, or null.
  PlayerBehaviour* Holder() const;

  bool onceSet = false;
  engine::Vector3 _initialPosition{0};
  engine::Vector3 _currentVelocity{0};
  engine::Ref<PlayerBehaviour> _playerBehaviour;
  engine::Ref<PlayerWeapon> _weapon;
  // Where the rest point was taken: a new holding or a new parent takes it again.
  bool _held = false;
  engine::Ref<engine::Transform> _restParent;
};

}  // namespace Warden
