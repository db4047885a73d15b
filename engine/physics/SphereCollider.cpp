/*
 * Builds a Bullet sphere from a local radius; a refused radius leaves the current one in place.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
  if (!std::isfinite(radius) || radius <= 0) {
    Warn("SphereCollider radius must be positive and finite");
    return;
  }
  _radius = radius;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vector3& scale) {
  // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 3, 2) gives 1.5.
  return std::make_unique<btSphereShape>(_radius * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace engine
