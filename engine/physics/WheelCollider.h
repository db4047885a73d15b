#pragma once
// A wheel of a raycast vehicle: a component on a child of (or on) the chassis Rigidbody.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;
class RaycastVehicle;

/// The wheel hangs down the chassis' local −Y from its transform (plus Centre); the car's
/// forward is the chassis' +Z. Fields may change every frame; they are read at each step.
class WheelCollider : public Behaviour {
 public:
  ~WheelCollider() override;

  Vector3 Centre{0};                ///< suspension top relative to the transform, local metres
  float Radius = 0.5f;              ///< metres
  float SuspensionDistance = 0.3f;  ///< suspension travel, metres
  float Spring = 35000.0f;          ///< suspension spring, newtons per metre
  float Damper = 4500.0f;           ///< suspension damper, newton-seconds per metre
  float Friction = 2.0f;            ///< tyre grip: the ratio of the largest tyre force to the wheel's load
  float SteerAngle = 0;             ///< degrees about the chassis up; positive turns right
  float MotorTorque = 0;            ///< newton-metres; positive drives forward
  float BrakeTorque = 0;            ///< newton-metres, at least 0

  /// World position and rotation of the wheel (suspension, steering and spin applied).
  void GetWorldPose(Vector3& position, Quaternion& rotation) const;
  /// Whether the wheel touches the ground.
  bool IsGrounded() const;
  /// Wheel spin, revolutions per minute (positive rolling forward).
  float Rpm() const;
  /// Physics substeps of the vehicle: `stepsBelowThreshold` below `speedThreshold` (m/s),
  /// `stepsAboveThreshold` above. Applies to the whole vehicle of this wheel.
  void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);

  /// Joins the vehicle of the rigidbody above it (built at the next step or query).
  void OnEnable() override;
  /// Leaves its vehicle at once.
  void OnDisable() override;
  /// Engine use: drops out of the physics world (also when the world itself goes first).
  void LeaveWorld();

  /// Engine use: the vehicle and wheel slot this wheel drives (null when not part of one).
  void Bind(RaycastVehicle* vehicle, int index) {
    _vehicle = vehicle;
    _index = index;
  }
  /// Engine use: warns once that no chassis was found.
  void WarnNoChassis();
  /// Engine use: warns once if a field is NaN or infinite; such fields count as 0 (or keep
  /// their last good size). Returns whether all are finite.
  bool CheckFinite();
  /// Engine use: the substep settings given to ConfigureVehicleSubsteps (defaults 5 m/s, 1, 1).
  float SubstepSpeedThreshold() const { return _substepSpeed; }
  int SubstepsBelow() const { return _substepsBelow; }
  int SubstepsAbove() const { return _substepsAbove; }

 private:
  PhysicsWorld* _world = nullptr;
  RaycastVehicle* _vehicle = nullptr;
  int _index = -1;
  bool _warnedNoChassis = false;
  bool _warnedNonFinite = false;
  float _substepSpeed = 5.0f;
  int _substepsBelow = 1;
  int _substepsAbove = 1;
};

}  // namespace engine
