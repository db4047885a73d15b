/*
 * Passes the player's input to the wheel colliders below the vehicle and keeps the visible wheels
 * on their simulated poses. Start collects the wheels, and Brake and DeactivateBrake walk that
 * list, so they have no effect before it has run. The shapes are placed every frame, but steering,
 * motor and hand brake are written only while the player is in.
 */
#include "game/vehicles/WheelDrive.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/WheelCollider.h"
#include "game/input/InputController.h"
#include "game/vehicles/Vehicle.h"

namespace Warden {

void WheelDrive::Start() {
  m_Wheels.clear();
  for (engine::WheelCollider* wheel : gameObject()->GetComponentsInChildren<engine::WheelCollider>()) {
    m_Wheels.emplace_back(wheel);
    if (!wheelShape) continue;
    GetEngine().Instantiate(*wheelShape, wheel->transform());
    PlaceShape(*wheel);
  }
  if (m_Wheels.empty()) engine::Log::Warning("WheelDrive", "no wheel colliders under " + gameObject()->Name);
  vehicleScirpt = GetComponent<Vehicle>();
  // A vehicle stands parked until someone gets in.
  if (!vehicleScirpt || !vehicleScirpt->IsPlayerIn()) Brake();
}

void WheelDrive::Update() {
  // The visible wheels follow even a parked or pushed vehicle, which settles after it starts.
  if (wheelShape)
    for (const auto& ref : m_Wheels)
      if (engine::WheelCollider* wheel = ref.Get()) PlaceShape(*wheel);
  if (!vehicleScirpt || !vehicleScirpt->IsPlayerIn() || m_Wheels.empty()) return;
  if (engine::WheelCollider* first = m_Wheels.front().Get())
    first->ConfigureVehicleSubsteps(criticalSpeed, stepsBelow, stepsAbove);
  angle = maxAngle * InputController::HorizontalMovement();
  torque = maxTorque * InputController::VerticalMovement();
  // Written anew each frame, so letting go of the brake puts 0 back on the rear wheels.
  handBrake = InputController::IsBrakePressed() ? brakeTorque : 0.0f;
  for (const auto& ref : m_Wheels)
    if (engine::WheelCollider* wheel = ref.Get()) ApplyInput(*wheel);
}

void WheelDrive::ApplyInput(engine::WheelCollider& wheel) const {
  // Front and rear by where the wheel sits along the vehicle's own forward axis.
  const float z = transform()->InverseTransformPoint(wheel.transform()->Position()).z;
  // A wheel at z = 1.2 steers, and gets torque with front or all-wheel drive. One at z = -1.2
  // takes the hand brake, and gets torque with rear or all-wheel drive. One at exactly 0 neither
  // steers nor brakes here, but counts as a front wheel for the motor.
  if (z > 0) wheel.SteerAngle = angle;
  if (z < 0) {
    wheel.BrakeTorque = handBrake;
    if (driveType != DriveType::FrontWheelDrive) wheel.MotorTorque = torque;
  }
  if (z >= 0 && driveType != DriveType::RearWheelDrive) wheel.MotorTorque = torque;
}

void WheelDrive::PlaceShape(const engine::WheelCollider& wheel) const {
  engine::Transform* collider = wheel.transform();
  if (collider->ChildCount() == 0) return;
  engine::Vector3 position;
  engine::Quaternion rotation;
  wheel.GetWorldPose(position, rotation);
  // Start creates the shape under the wheel's transform and it is found again as child 0, so no
  // other child may come before it.
  engine::Transform* shape = collider->GetChild(0);
  shape->SetPosition(position);
  shape->SetRotation(rotation);
}

// Brakes the front wheels as well, unlike the hand brake in ApplyInput, which reaches the rear
// ones alone.
void WheelDrive::Brake() {
  for (const auto& ref : m_Wheels)
    if (engine::WheelCollider* wheel = ref.Get()) wheel->BrakeTorque = brakeTorque;
}

// Needed on boarding because ApplyInput does not write the front wheels' brake torque: left set by
// Brake, it would hold them while the player drives.
void WheelDrive::DeactivateBrake() {
  for (const auto& ref : m_Wheels)
    if (engine::WheelCollider* wheel = ref.Get()) wheel->BrakeTorque = 0;
}

}  // namespace Warden
