#include "engine/physics/OverlapCollector.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace engine {

btScalar OverlapCollector::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                           const btCollisionObjectWrapper* b, int, int) {
  // Points within Bullet's contact threshold but apart do not count as touching.
  if (point.getDistance() > 0) return 0;
  const btCollisionObjectWrapper* other = a->getCollisionObject() == Self ? b : a;
  Collider* c = Collider::FromBullet(other->getCollisionObject(), other->m_index);
  if (c && std::find(Found.begin(), Found.end(), c) == Found.end()) Found.push_back(c);
  return 0;
}

}  // namespace engine
