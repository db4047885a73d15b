/*
 * Computes two per-frame steps from the frame time: a partial turn toward a point, and a vertical
 * move for controllers that are off the ground.
 */
#include "game/opponents/OpponentMotion.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

namespace Warden {

void OpponentMotion::LookAtLerp(engine::Transform& transform, const engine::Vector3& point, float rate,
                                float deltaTime) {
  const engine::Vector3 toPoint = point - transform.Position();
  // A point at the opponent's own position gives no direction to face.
  if (glm::dot(toPoint, toPoint) < 1e-8f) return;
  const engine::Quaternion from = transform.Rotation();
  const engine::Quaternion facing = engine::Mathf::LookRotation(toPoint);
  // At rate 5 and a frame of 0.02 s the fraction is 0.1, so each frame covers about a tenth of the
  // turn that is left, and the turning slows as it nears the target.
  transform.SetRotation(engine::Mathf::Lerp(from, facing, deltaTime * rate));
}

void OpponentMotion::UpdateGravity(engine::CharacterController* controller, float deltaTime) {
  // A dead opponent stops here, because the death state disables its controller.
  if (!controller || !controller->IsActiveAndEnabled() || controller->IsGrounded()) return;
  const float g = controller->World().Gravity().y;
  const float v = controller->Velocity().y;
  controller->Move(engine::Vector3(0, (g * deltaTime - std::min(0.0f, v)) * deltaTime, 0));
}

}  // namespace Warden
