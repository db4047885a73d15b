/*
 * Checks triangle data, keeps it in local space and builds a Bullet mesh shape from it on request.
 * SetMesh tests the whole input before touching the stored arrays, so a refused mesh leaves the
 * previous one in place, and a taken one is announced through ShapeChanged. MakeShape reads those
 * arrays, multiplies the scale into the vertices and hands the triangles to a shape that owns
 * them.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletDynamicsCommon.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"

namespace engine {

namespace {

// The shape keeps its triangles and edge data alive for as long as Bullet may read them.
struct OwningMeshShape : btBvhTriangleMeshShape {
  // The base class is built before the members, so it gets the raw pointer while `mesh` still owns
  // the triangles; only then is ownership moved into the member.
  OwningMeshShape(std::unique_ptr<btTriangleMesh> mesh)
      : btBvhTriangleMeshShape(mesh.get(), true), Triangles(std::move(mesh)) {
    btGenerateInternalEdgeInfo(this, &Edges);
  }
  std::unique_ptr<btTriangleMesh> Triangles;
  btTriangleInfoMap Edges;
};

}  // namespace

bool MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
  const std::string who = "MeshCollider on '" + gameObject()->Name + "': ";
  if (indices.size() % 3 != 0) {
    Log::Error("Physics", who + "index count " + std::to_string(indices.size()) + " is not a multiple of 3");
    return false;
  }
  for (size_t i = 0; i < vertices.size(); ++i)
    if (!Mathf::IsFinite(vertices[i])) {
      Log::Error("Physics", who + "vertex " + std::to_string(i) + " is not finite");
      return false;
    }
  for (int index : indices)
    if (index < 0 || index >= static_cast<int>(vertices.size())) {
      Log::Error("Physics", who + "index " + std::to_string(index) + " is out of range (" +
                                std::to_string(vertices.size()) + " vertices)");
      return false;
    }
  _vertices = std::move(vertices);
  _indices = std::move(indices);
  ShapeChanged();
  return true;
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const Vector3& scale) {
  auto mesh = std::make_unique<btTriangleMesh>();
  for (size_t i = 0; i + 2 < _indices.size(); i += 3) {
    const Vector3 a = _vertices[_indices[i]] * scale, b = _vertices[_indices[i + 1]] * scale,
                  c = _vertices[_indices[i + 2]] * scale;
    // Zero-area triangles give no normal and upset the edge pass.
    if (glm::length(glm::cross(b - a, c - a)) < 1e-12f) continue;
    mesh->addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
  }
  // An empty mesh, or one with only zero-area triangles at this scale, yields null instead of a
  // shape.
  if (mesh->getNumTriangles() == 0) return nullptr;
  return std::make_unique<OwningMeshShape>(std::move(mesh));
}

}  // namespace engine
