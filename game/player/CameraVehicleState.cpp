/*
 * Moves a camera rig of root, pivot and container while the player drives. Each update puts the
 * root on the vehicle, turns the pivot, then places the container behind the pivot, so each step
 * works from the pose the step before it has just written. currentPivotRotation carries pitch and
 * yaw between frames, and nonTouchTime decides whether the look input or the recentring turns the
 * pivot. Without a vehicle the updates do nothing.
 */
#include "game/player/CameraVehicleState.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/input/InputController.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/TPSCamera.h"

namespace Warden {

using engine::Mathf;
using engine::Vector3;

void CameraVehicleState::OnEnter() {
  const PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  vehicle = player && player->DrivingVehicle ? player->DrivingVehicle->transform() : nullptr;
  if (!vehicle) engine::Log::Error("TPSCamera", "the player drives no vehicle; the camera stays where it is.");
  engine::Transform& pivot = *tpsCamera.pivot;
  engine::Transform& container = *tpsCamera.cameraContainer;
  cachedPivotLocalPos = pivot.LocalPosition();
  // Starts resting, so the view heads behind the vehicle until the player looks around.
  nonTouchTime = tpsCamera.vehicleCameraSettings.minTouchTime;
  // World poses are read before Ride() moves the rig and written back after it; read any later,
  // they would already include the move.
  const Vector3 containerPosition = container.Position();
  const Vector3 pivotAngles = pivot.EulerAngles();
  Ride();
  pivot.SetLocalPosition(Vector3(0));
  pivot.SetEulerAngles(pivotAngles);
  container.SetPosition(containerPosition);
  currentPivotRotation = pivot.LocalEulerAngles();
  // Wraps the pitch to a signed angle, so 350 becomes −10 and the clamp in Look() compares it
  // correctly with limits on both sides of zero.
  currentPivotRotation.x = Mathf::DeltaAngle(0, currentPivotRotation.x);
  currentPivotRotation.z = 0;
}

void CameraVehicleState::OnExit() { tpsCamera.pivot->SetLocalPosition(cachedPivotLocalPos); }

void CameraVehicleState::OnUpdate() {
  if (!vehicle) return;
  const float dt = tpsCamera.GetTime().DeltaTime();
  if (InputController::HorizontalRotation() != 0 || InputController::VerticalRotation() != 0)
    nonTouchTime = 0;
  else
    nonTouchTime += dt;
  Ride();
  Look(dt);
  KeepClearOfWalls(dt);
  if (engine::Camera* camera = tpsCamera.GetCamera())
    camera->FieldOfView = Mathf::Lerp(camera->FieldOfView, tpsCamera.vehicleCameraSettings.fieldOfView, 2 * dt);
}

void CameraVehicleState::Ride() {
  if (!vehicle) return;
  tpsCamera.transform()->SetPosition(vehicle->Position());
  tpsCamera.transform()->SetRotation(vehicle->Rotation());
}

void CameraVehicleState::Look(float dt) {
  const VehicleCameraSettings& s = tpsCamera.vehicleCameraSettings;
  engine::Transform& pivot = *tpsCamera.pivot;
  // Input resets the timer before this test, so the player takes over in the same frame and keeps
  // the view until minTouchTime seconds pass without input.
  if (nonTouchTime < s.minTouchTime) {
    currentPivotRotation.y += InputController::HorizontalRotation();
    currentPivotRotation.x -= InputController::VerticalRotation();
    currentPivotRotation.x = Mathf::Clamp(currentPivotRotation.x, s.vehiclePitchMinMax.x, s.vehiclePitchMinMax.y);
    currentPivotRotation.z = 0;
    pivot.SetLocalRotation(Mathf::Lerp(pivot.LocalRotation(), Mathf::Euler(currentPivotRotation), 800 * dt));
    return;
  }
  pivot.SetLocalRotation(Mathf::Lerp(pivot.LocalRotation(), Mathf::Euler(s.normalVehiclePitch, 0, 0), 8 * dt));
  // The recentred angles are stored back, so the next look input continues from the current view
  // instead of jumping to the angle held before.
  currentPivotRotation = pivot.LocalEulerAngles();
  currentPivotRotation.x = Mathf::DeltaAngle(0, currentPivotRotation.x);
}

void CameraVehicleState::KeepClearOfWalls(float dt) {
  const VehicleCameraSettings& s = tpsCamera.vehicleCameraSettings;
  engine::Transform& container = *tpsCamera.cameraContainer;
  const Vector3 from = tpsCamera.pivot->Position();
  const Vector3 behind = -tpsCamera.pivot->Forward() * s.distanceToVehicle;
  // A zero distance would make normalize() divide by zero, so the cast is skipped and the
  // container simply heads for the pivot.
  if (s.distanceToVehicle > 0) {
    auto& physics = tpsCamera.gameObject()->GetScene()->GetService<engine::PhysicsWorld>();
    const Vector3 direction = glm::normalize(behind);
    if (auto hit = physics.SphereCast(from, WallCastRadius, direction, s.distanceToVehicle, s.wallLayers)) {
      // Set at once rather than eased, since easing would leave the camera behind the wall for
      // some frames.
      container.SetPosition(from + direction * hit->Distance);
      return;
    }
  }
  // The share of the gap closed is capped at 1: a 0.02 s frame closes 0.28 of it, while a 0.1 s
  // frame would give 1.4 and overshoot.
  container.SetPosition(Mathf::Lerp(container.Position(), from + behind, std::min(1.0f, 14 * dt)));
}

}  // namespace Warden
