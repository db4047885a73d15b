/*
 * Ties a wheel component to the physics world and to the vehicle slot handed over through Bind.
 * The world pointer is held from enabling until the wheel leaves. Pose, grounding and spin come
 * from the vehicle while one is bound, and from plain fallbacks otherwise.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastVehicle.h"

namespace engine {

WheelCollider::~WheelCollider() { LeaveWorld(); }

void WheelCollider::OnEnable() {
  _world = &gameObject()->GetScene()->GetService<PhysicsWorld>();
  _world->Register(this);
}

void WheelCollider::OnDisable() { LeaveWorld(); }

void WheelCollider::LeaveWorld() {
  // This check makes a second call harmless, as when the destructor runs after OnDisable.
  if (!_world) return;
  _world->Unregister(this);
  _world = nullptr;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  // The vehicle pointer is read only after Sync, since a vehicle may be built as late as the next
  // query.
  if (_world) _world->Sync();
  if (_vehicle) return _vehicle->WheelPose(_index, position, rotation);
  position = transform()->TransformPoint(Centre);
  rotation = transform()->Rotation();
}

bool WheelCollider::IsGrounded() const { return _vehicle && _vehicle->WheelGrounded(_index); }

float WheelCollider::Rpm() const { return _vehicle ? _vehicle->WheelRpm(_index) : 0.0f; }

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold) {
  if (!std::isfinite(speedThreshold) || stepsBelowThreshold < 1 || stepsAboveThreshold < 1) {
    Log::Warning("Physics", "WheelCollider on '" + gameObject()->Name +
                                "': substeps need a finite threshold and at least one step; ignored");
    return;
  }
  _substepSpeed = speedThreshold;
  _substepsBelow = stepsBelowThreshold;
  _substepsAbove = stepsAboveThreshold;
}

bool WheelCollider::CheckFinite() {
  // NaN or infinity in one term carries through the sum, so one test covers all eight scalars.
  const bool finite = Mathf::IsFinite(Centre) && std::isfinite(Radius + SuspensionDistance + Spring + Damper +
                                                               Friction + SteerAngle + MotorTorque + BrakeTorque);
  if (!finite && !_warnedNonFinite)
    Log::Warning("Physics",
                 "WheelCollider on '" + gameObject()->Name + "': a setting or input is not finite; it counts as 0");
  // Finite values clear the flag, so a later bad one warns again.
  _warnedNonFinite = !finite;
  return finite;
}

void WheelCollider::WarnNoChassis() {
  if (_warnedNoChassis) return;
  _warnedNoChassis = true;
  Log::Warning("Physics", "WheelCollider on '" + gameObject()->Name +
                              "' has no enabled Rigidbody on itself or a parent; it does nothing");
}

}  // namespace engine
