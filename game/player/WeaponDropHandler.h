#pragma once
// The pickup on a weapon's object that lays the weapon in the world when the player drops it.

namespace Warden {

class WeaponDropHandler {
 public:
  virtual ~WeaponDropHandler() = default;
  /// Places the weapon on the ground in front of the player and makes it collectable again.
  virtual void DropWeapon() = 0;
};

}  // namespace Warden
