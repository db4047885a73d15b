/*
 * Supplies a box shape from checked edge lengths; a refused size leaves the previous one in place.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
  if (!Mathf::IsFinite(size) || size.x <= 0 || size.y <= 0 || size.z <= 0) {
    Warn("BoxCollider size must be positive and finite");
    return;
  }
  _size = size;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vector3& scale) {
  // btBoxShape takes half extents: size 1 at scale 2 gives 1 per axis.
  return std::make_unique<btBoxShape>(ToBullet(_size * scale * 0.5f));
}

}  // namespace engine
