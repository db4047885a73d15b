/*
 * Levels the rig on entry and, after the shared on-foot steps, eases the field of view towards
 * normal each frame.
 */
#include "game/player/CameraPlayerState.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/player/TPSCamera.h"

namespace Warden {

void CameraPlayerState::OnEnter() {
  engine::Transform* rig = tpsCamera.transform();
  rig->SetEulerAngles(engine::Vector3(0, rig->EulerAngles().y, 0));
  CameraOnFootState::OnEnter();
}

void CameraPlayerState::OnUpdate() {
  CameraOnFootState::OnUpdate();
  engine::Camera* camera = tpsCamera.GetCamera();
  if (!camera) return;
  const float dt = tpsCamera.GetTime().DeltaTime();
  // Closes 12 * dt of the gap: in a 0.02 s frame, 40 heading for 60 becomes 44.8.
  camera->FieldOfView =
      engine::Mathf::Lerp(camera->FieldOfView, tpsCamera.playerCameraSettings.normalFieldOfView, 12 * dt);
}

}  // namespace Warden
