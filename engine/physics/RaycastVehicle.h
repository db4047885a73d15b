#pragma once
// Engine-internal: one Bullet raycast vehicle built from a chassis and its wheel colliders.
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
class WheelCollider;
class WheeledVehicle;
class VehicleRaycaster;

class RaycastVehicle {
 public:
  RaycastVehicle(PhysicsWorld& world, Rigidbody& chassis, const std::vector<WheelCollider*>& wheels);
  ~RaycastVehicle();

  Rigidbody* Chassis() const { return _chassis; }
  /// True while this vehicle is built on `chassis`'s current body with exactly `wheels`.
  bool Serves(const Rigidbody& chassis, const std::vector<WheelCollider*>& wheels) const;
  /// Stops reading a wheel that leaves the world.
  void Forget(WheelCollider* wheel);
  /// Substeps the wheels ask for at the chassis' current speed (1 while it sleeps).
  int Substeps() const;

  /// Before Bullet's update: wheel inputs (clamped) and tuning. False while the chassis sleeps.
  bool ApplyInputs(float step);
  /// After Bullet's update: wheel spin rates.
  void AfterUpdate(float step);

  void WheelPose(int index, Vector3& position, Quaternion& rotation) const;
  bool WheelGrounded(int index) const;
  float WheelRpm(int index) const;

 private:
  PhysicsWorld& _world;
  Rigidbody* _chassis;
  std::vector<WheelCollider*> _wheels;  // null once forgotten
  std::vector<float> _rpm;
  std::vector<float> _lastRotation;
  std::unique_ptr<VehicleRaycaster> _raycaster;
  std::unique_ptr<WheeledVehicle> _vehicle;
};

}  // namespace engine
