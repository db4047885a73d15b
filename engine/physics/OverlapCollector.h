#pragma once
// Engine-internal: gathers the colliders touching one Bullet object in a contact test.
#include <btBulletCollisionCommon.h>

#include <vector>

namespace engine {

class Collider;

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  /// Collects into `found`, which it empties first; the caller keeps it to reuse its storage.
  OverlapCollector(const btCollisionObject* self, std::vector<Collider*>& found) : Self(self), Found(found) {
    Found.clear();
  }

  // Group and mask are ours to decide (triggers pair with nothing in the broadphase).
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override;

  const btCollisionObject* Self;
  /// One entry per touching collider, in the order found (with its compound child index).
  std::vector<Collider*>& Found;
};

}  // namespace engine
