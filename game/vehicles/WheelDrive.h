#pragma once
// Turns the movement input into steering, motor torque and hand brake on the vehicle's wheel
// colliders while the player drives, and keeps the visible wheels on their colliders.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/vehicles/DriveType.h"

namespace engine {
struct Prefab;
class WheelCollider;
}  // namespace engine

namespace Warden {

class Vehicle;

class WheelDrive : public engine::Behaviour {
 public:
  /// Steering angle at full horizontal input, degrees.
  float maxAngle = 30;
  /// Motor torque at full vertical input, newton-metres.
  float maxTorque = 500;
  /// Torque of the hand brake and of the parking brake, newton-metres.
  float brakeTorque = 30000;
  /// Visible wheel built under every wheel collider; none leaves the wheels unseen.
  const engine::Prefab* wheelShape = nullptr;
  /// Speed that splits the two physics sub-step counts, units per second.
  float criticalSpeed = 5;
  /// Physics sub-steps below criticalSpeed.
  int stepsBelow = 5;
  /// Physics sub-steps above criticalSpeed.
  int stepsAbove = 1;
  /// Which wheels get motor torque.
  DriveType driveType = DriveType::RearWheelDrive;
  /// The wheels, found in the vehicle's hierarchy when it starts.
  std::vector<engine::Ref<engine::WheelCollider>> m_Wheels;
  /// The vehicle on the same object, taken when it starts.
  engine::Ref<Vehicle> vehicleScirpt;
  /// Values computed this frame: degrees, newton-metres, newton-metres.
  float angle = 0, torque = 0, handBrake = 0;

  /// brakeTorque on every wheel (the parking brake).
  void Brake();
  /// Brake torque 0 on every wheel.
  void DeactivateBrake();

  void Start() override;
  void Update() override;

 private:
  void ApplyInput(engine::WheelCollider& wheel) const;
  /// Puts the wheel's first child (its visible shape) on the collider's world pose.
  void PlaceShape(const engine::WheelCollider& wheel) const;
};

}  // namespace Warden
