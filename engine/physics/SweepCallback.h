#pragma once
// Engine-internal: the nearest hit of a convex sweep that the query may report.
#include <btBulletCollisionCommon.h>

#include "engine/physics/QueryFilter.h"

namespace engine {

class Collider;

/// Skips surfaces the shape moves away from, so a sweep that starts touching can leave.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  SweepCallback(const btVector3& direction, const QueryFilter& filter) : Direction(direction), Filter(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Filter.MayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override;

  btVector3 Direction;
  QueryFilter Filter;
  Collider* Hit = nullptr;
  btVector3 Point{0, 0, 0};   ///< world contact point
  btVector3 Normal{0, 0, 0};  ///< world normal facing the sweep
};

}  // namespace engine
