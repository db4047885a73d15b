/*
 * Builds a capsule along a chosen local axis from a radius and a total height, which MakeShape
 * scales. A setter given a bad value warns and keeps the old one.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
  if (!std::isfinite(radius) || radius <= 0) return Warn("CapsuleCollider radius must be positive and finite");
  _radius = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  if (!std::isfinite(height) || height <= 0) return Warn("CapsuleCollider height must be positive and finite");
  _height = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  if (axis < 0 || axis > 2) return Warn("CapsuleCollider direction must be 0 (X), 1 (Y) or 2 (Z)");
  _direction = axis;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vector3& scale) {
  const float along = scale[_direction];
  // A capsule's cross-section must stay round, so the larger of the two cross scales serves for
  // both.
  const float across = std::max(scale[(_direction + 1) % 3], scale[(_direction + 2) % 3]);
  const float radius = _radius * across;
  // Bullet wants the length between the cap centres: height 2 and radius 0.5 at scale 1 give 1,
  // and a height under two radii gives 0, a sphere.
  const float cylinder = std::max(0.0f, _height * along - 2 * radius);
  if (_direction == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
  if (_direction == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
  return std::make_unique<btCapsuleShape>(radius, cylinder);
}

}  // namespace engine
