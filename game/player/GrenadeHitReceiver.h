#pragma once
// What a player grenade's blast calls on what it catches: enemy soldiers, zombies and vehicle
// health derive from it (a vehicle explodes).

namespace Warden {

class AbstractGrenade;

class GrenadeHitReceiver {
 public:
  virtual ~GrenadeHitReceiver() = default;
  /// `grenade` exploded with one of this object's colliders inside its radius.
  virtual void OnGrenadeHit(AbstractGrenade* grenade) = 0;
};

}  // namespace Warden
