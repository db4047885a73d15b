/*
 * Turns the static colliders under a root object into world-space triangles appended to a
 * NavMeshGeometry. Gather filters the colliders and hands each remaining one to AddCollider, which
 * picks one of three routes: exact box, triangles of a concave shape, or oriented bounding box.
 * Concave triangles pass through TriangleSink, which moves them into world space before they are
 * added in one batch.
 */
#include "engine/nav/NavMeshColliderGatherer.h"

#include <btBulletCollisionCommon.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {

Vector3 FromBullet(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }

// Receives a concave shape's triangles in its own (already scaled) space.
class TriangleSink : public btTriangleCallback {
 public:
  TriangleSink(const Vector3& position, const Quaternion& rotation) : _position(position), _rotation(rotation) {}
  void processTriangle(btVector3* triangle, int, int) override {
    for (int i = 0; i < 3; ++i) {
      // The index is taken before the push, so it is the position of the vertex about to be added;
      // triangles share no vertices.
      _indices.push_back(static_cast<int>(_vertices.size()));
      _vertices.push_back(_position + _rotation * FromBullet(triangle[i]));
    }
  }
  void AddTo(NavMeshGeometry& g) const { g.AddTriangles(_vertices, _indices); }

 private:
  Vector3 _position;
  Quaternion _rotation;
  std::vector<Vector3> _vertices;
  std::vector<int> _indices;
};

void AddCollider(Collider& c, NavMeshGeometry& g) {
  btCollisionShape* shape = c.Shape();
  if (!shape) return;
  Vector3 position;
  Quaternion rotation;
  c.ShapePose(position, rotation);
  if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
    g.AddBox(position, box->Size() * glm::abs(c.transform()->LossyScale()), rotation);
  } else if (shape->isConcave()) {
    TriangleSink sink(position, rotation);
    // A quarter of the maximum keeps the box's extent finite: big minus -big is half the maximum,
    // where the full maximum would overflow to infinity.
    const btScalar big = std::numeric_limits<btScalar>::max() / 4;
    static_cast<btConcaveShape*>(shape)->processAllTriangles(&sink, btVector3(-big, -big, -big),
                                                             btVector3(big, big, big));
    sink.AddTo(g);
  } else {
    btTransform identity;
    identity.setIdentity();
    btVector3 lo, hi;
    // The identity transform gives bounds in the shape's own space, so the box turns with the
    // collider. Bounds (-1, 0, -1) to (1, 4, 1) give centre (0, 2, 0) and size (2, 4, 2).
    shape->getAabb(identity, lo, hi);
    g.AddBox(position + rotation * FromBullet((lo + hi) * 0.5f), FromBullet(hi - lo), rotation);
  }
}

}  // namespace

void NavMeshColliderGatherer::Gather(const GameObject& root, NavMeshGeometry& geometry) {
  geometry.Name = root.Name;
  for (Collider* c : root.GetComponentsInChildren<Collider>(false)) {
    if (!c->IsEnabled() || c->IsTrigger() || c->IsController() || c->AttachedRigidbody()) continue;
    AddCollider(*c, geometry);
  }
}

}  // namespace engine
