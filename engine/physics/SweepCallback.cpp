/*
 * Keeps the nearest acceptable hit of a convex sweep in world space, lowering the closest fraction
 * with each one it takes.
 */
#include "engine/physics/SweepCallback.h"

namespace engine {

btScalar SweepCallback::addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) {
  const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
  // Returning the unchanged fraction drops this hit but leaves the sweep open to others.
  if (n.dot(Direction) >= 0) return m_closestHitFraction;
  const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
  Collider* c = Filter.Accept(r.m_hitCollisionObject, child);
  if (!c) return m_closestHitFraction;
  m_closestHitFraction = r.m_hitFraction;
  Hit = c;
  Point = r.m_hitPointLocal;
  Normal = n.normalized();
  return r.m_hitFraction;
}

}  // namespace engine
