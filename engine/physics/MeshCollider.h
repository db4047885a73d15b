#pragma once
// A static triangle-mesh collider for level geometry.
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// Never part of a rigidbody; contacts at edges shared by two triangles are smoothed so bodies
/// sliding across the mesh do not bump.
class MeshCollider : public Collider {
 public:
  /// Local vertices and triangle indices (three per triangle). Bad data (an index out of
  /// range, a count not divisible by three, a non-finite vertex) is refused with an error.
  /// Returns whether the mesh was taken.
  bool SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);
  /// Triangles taken by the last successful SetMesh.
  int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }

  bool CanJoinBody() const override { return false; }
  bool AdjustsInternalEdges() const override { return true; }

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) override;

 private:
  std::vector<Vector3> _vertices;
  std::vector<int> _indices;
};

}  // namespace engine
