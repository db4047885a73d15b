#pragma once
// Engine-internal: gathers the colliders touching one Bullet object in a contact test.
#include <btBulletCollisionCommon.h>

#include <vector>

namespace engine {

class Collider;

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  explicit OverlapCollector(const btCollisionObject* self) : Self(self) {}

  // Group and mask are ours to decide (triggers pair with nothing in the broadphase).
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override;

  const btCollisionObject* Self;
  /// One entry per touching collider, in the order found (with its compound child index).
  std::vector<Collider*> Found;
};

}  // namespace engine
