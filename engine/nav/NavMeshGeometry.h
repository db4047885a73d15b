#pragma once
// Static level geometry a navigation mesh is built from: a triangle soup.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class NavMeshGeometry {
 public:
  /// Names the source in build messages (usually the level root).
  std::string Name = "level";

  /// Adds triangles in world space; `indices` come in threes into `vertices`. Winding does not matter.
  void AddTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& indices);
  /// Adds a solid box: world centre, full size (m) and rotation.
  void AddBox(const Vector3& centre, const Vector3& size, const Quaternion& rotation = Quaternion(1, 0, 0, 0));
  void Clear();

  /// Flat x, y, z coordinates.
  const std::vector<float>& Vertices() const { return _vertices; }
  /// Three vertex indices per triangle.
  const std::vector<int>& Triangles() const { return _triangles; }
  int VertexCount() const { return static_cast<int>(_vertices.size() / 3); }
  int TriangleCount() const { return static_cast<int>(_triangles.size() / 3); }

 private:
  std::vector<float> _vertices;
  std::vector<int> _triangles;
};

}  // namespace engine
