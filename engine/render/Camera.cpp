/*
 * Turns a camera's transform and lens settings into GL matrices, and counts frames to decide when
 * a camera with a target texture draws.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/ActiveComponents.h"
#include "engine/core/Transform.h"

namespace engine {

Matrix4 Camera::ViewMatrix() const {
  const Transform* t = transform();
  const Matrix4 world = glm::translate(Matrix4(1), t->Position()) * glm::mat4_cast(t->Rotation());
  // The mirror acts after the inverse, so a point 5 units ahead goes from z = 5 to -5, the
  // direction GL looks.
  return glm::scale(Matrix4(1), Vector3(1, 1, -1)) * glm::inverse(world);
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspective(glm::radians(FieldOfView), aspect > 0 ? aspect : 1.0f, NearClip, FarClip);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world, float aspect) const {
  const Vector4 view = ViewMatrix() * Vector4(world, 1);
  const Vector4 clip = ProjectionMatrix(aspect) * view;
  const float w = clip.w != 0 ? clip.w : 1e-6f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

bool Camera::DueToDraw() {
  if (!TargetTexture || _framesToRedraw <= 0) {
    // With an interval of 3 the counter is set to 2, so the next two frames are skipped and the
    // third draws.
    _framesToRedraw = RedrawInterval - 1;
    return true;
  }
  --_framesToRedraw;
  return false;
}

void Camera::OnActivated() { ActiveComponents<Camera>::Join(*this, _listed); }

void Camera::OnDeactivated() { _listed.Leave(); }

}  // namespace engine
