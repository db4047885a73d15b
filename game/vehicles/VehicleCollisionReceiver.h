#pragma once
// What a vehicle calls on an opponent its body runs into. Soldiers and zombies derive from it;
// each decides itself whether the hit kills (only while the player drives).

namespace Warden {

class VehicleCollisionReceiver {
 public:
  virtual ~VehicleCollisionReceiver() = default;
  /// A vehicle's body struck one of this opponent's colliders.
  virtual void OnVehicleCollision() = 0;
};

}  // namespace Warden
