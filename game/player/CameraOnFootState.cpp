/*
 * Keeps the camera rig on the player and turns look input into rotation. Yaw turns the rig itself,
 * while pitch eases the pivot below it towards a clamped target angle. The body step then copies
 * the pivot's yaw, and the wall step casts from the pivot, so both need the earlier steps done
 * first. Kick reuses the yaw, pitch and body steps without following or checking walls.
 */
#include "game/player/CameraOnFootState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/input/InputController.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/TPSCamera.h"

namespace Warden {

using engine::Mathf;
using engine::Vector3;

void CameraOnFootState::OnEnter() {
  pivotCurrentLocalRotation = tpsCamera.pivot->LocalEulerAngles();
  // Read back in 0..360, a slight upward look would otherwise sit far past the lower limit.
  pivotCurrentLocalRotation.x = Mathf::DeltaAngle(0, pivotCurrentLocalRotation.x);
}

void CameraOnFootState::OnUpdate() {
  Follow();
  // A mouse's look is already the degrees to turn; a rate turns further in a longer frame.
  if (InputController::IsLookDistance())
    TurnBy(InputController::HorizontalRotation());
  else
    Yaw(InputController::HorizontalRotation());
  Pitch(InputController::VerticalRotation());
  TurnBody();
  KeepClearOfWalls();
}

void CameraOnFootState::Kick(float yawKick, float pitchKick) {
  // The two kicks differ in scale: yaw is multiplied by the yaw factor and the frame time, pitch
  // is plain degrees. At factor 10 and a 0.02 s frame, a yawKick of 5 turns the rig by 1 degree.
  Yaw(yawKick);
  Pitch(pitchKick);
  TurnBody();
}

void CameraOnFootState::Follow() {
  if (const engine::Transform* target = tpsCamera.Target()) tpsCamera.transform()->SetPosition(target->Position());
}

void CameraOnFootState::Yaw(float input) { TurnBy(input * _yawFactor * tpsCamera.GetTime().DeltaTime()); }

void CameraOnFootState::TurnBy(float degrees) {
  tpsCamera.transform()->Rotate(Vector3(0, degrees, 0), engine::Space::Self);
}

void CameraOnFootState::Pitch(float input) {
  const PlayerCameraSettings& s = tpsCamera.playerCameraSettings;
  const PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  const bool crouching = player && player->IsCrouching;
  // Look input is already a per-frame delta, so no frame-time factor here.
  pivotCurrentLocalRotation.x -= input;
  // The limits apply to the stored target, so input past a limit does not pile up and reversing
  // responds at once. Crouching or standing up may move the target abruptly, but the view still
  // eases there.
  pivotCurrentLocalRotation.x = crouching
                                    ? Mathf::Clamp(pivotCurrentLocalRotation.x, s.crouchMinAngle, s.crouchMaxAngle)
                                    : Mathf::Clamp(pivotCurrentLocalRotation.x, s.standMinAngle, s.standMaxAngle);
  pivotCurrentLocalRotation.z = 0;
  engine::Transform& pivot = *tpsCamera.pivot;
  const float dt = tpsCamera.GetTime().DeltaTime();
  // Covers 9 * dt of the remaining turn, which is 18 percent in a 0.02 s frame.
  pivot.SetLocalRotation(Mathf::Slerp(pivot.LocalRotation(), Mathf::Euler(pivotCurrentLocalRotation), 9 * dt));
}

void CameraOnFootState::TurnBody() {
  engine::Transform* target = tpsCamera.Target();
  if (!target) return;
  Vector3 body = target->EulerAngles();
  // Only yaw is copied, so looking up or down does not tilt the body.
  body.y = tpsCamera.pivot->EulerAngles().y;
  target->SetEulerAngles(body);
}

void CameraOnFootState::KeepClearOfWalls() {
  engine::Transform& container = *tpsCamera.cameraContainer;
  const Vector3 rest = RestContainerLocalPos();
  const Vector3 from = tpsCamera.pivot->Position();
  const Vector3 toward = container.Position() - from;
  // The cast covers the full rest depth, not the current distance. A camera already pulled in
  // therefore still finds the wall, instead of easing out and being pulled in again.
  const float length = std::abs(rest.z);
  // A container sitting on the pivot gives no direction to cast along; it just eases back out.
  if (glm::length(toward) > 1e-5f && length > 0) {
    const Vector3 direction = glm::normalize(toward);
    auto& physics = tpsCamera.gameObject()->GetScene()->GetService<engine::PhysicsWorld>();
    if (auto hit =
            physics.SphereCast(from, WallCastRadius, direction, length, tpsCamera.playerCameraSettings.wallLayers)) {
      // Placed at once, without easing, so the container does not spend frames behind the wall.
      container.SetPosition(from + direction * hit->Distance);
      return;
    }
  }
  const float dt = tpsCamera.GetTime().DeltaTime();
  // The cap at 1 prevents overshoot: a 0.004 s frame covers 40 percent of the way back, and one of
  // 0.01 s or longer covers it all.
  container.SetLocalPosition(Mathf::Lerp(container.LocalPosition(), rest, std::min(1.0f, 100 * dt)));
}

}  // namespace Warden
