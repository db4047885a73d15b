/*
 * Stores level geometry as flat coordinate and index arrays that grow with each call. Boxes are
 * turned into eight corners and twelve triangles and take the same path as other triangles, so
 * AddTriangles alone upholds the rule that stored indices point at stored, finite vertices.
 */
#include "engine/nav/NavMeshGeometry.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void NavMeshGeometry::AddTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& indices) {
  // Read before any vertex is appended, since it shifts the caller's indices: with 8 vertices
  // stored, index 2 becomes 10.
  const int base = VertexCount();
  const int count = static_cast<int>(vertices.size());
  auto valid = [count](int i) { return i >= 0 && i < count; };
  int skipped = 0;
  // One or two leftover indices are ignored. Writing the test as i + 2 also avoids the unsigned
  // wrap that size() - 2 would give on an empty list.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (!valid(indices[i]) || !valid(indices[i + 1]) || !valid(indices[i + 2])) {
      ++skipped;
      continue;
    }
    for (int k = 0; k < 3; ++k) _triangles.push_back(base + indices[i + k]);
  }
  if (skipped > 0)
    Log::Warning("NavMesh", "Geometry '" + Name + "': " + std::to_string(skipped) +
                                " triangle(s) with an index out of range were skipped");
  int flattened = 0;
  for (const Vector3& v : vertices) {
    const bool finite = Mathf::IsFinite(v);
    flattened += finite ? 0 : 1;
    // A placeholder keeps the indices of the other triangles right.
    const Vector3 p = finite ? v : Vector3(0);
    _vertices.insert(_vertices.end(), {p.x, p.y, p.z});
  }
  if (flattened > 0)
    Log::Warning("NavMesh", "Geometry '" + Name + "': " + std::to_string(flattened) +
                                " vertex(es) were not finite and were moved to the origin");
}

void NavMeshGeometry::AddBox(const Vector3& centre, const Vector3& size, const Quaternion& rotation) {
  const Vector3 h = glm::abs(size) * 0.5f;
  std::vector<Vector3> corners;
  corners.reserve(8);
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i choose the sign of x, y and z: corner 5 is (+x, -y, +z). The face table
    // relies on this numbering.
    const Vector3 local((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    corners.push_back(centre + rotation * local);
  }
  static const std::vector<int> faces = {
      0, 1, 3, 0, 3, 2,  // bottom
      4, 6, 7, 4, 7, 5,  // top
      0, 4, 5, 0, 5, 1,  // back
      2, 3, 7, 2, 7, 6,  // front
      0, 2, 6, 0, 6, 4,  // left
      1, 5, 7, 1, 7, 3,  // right
  };
  AddTriangles(corners, faces);
}

void NavMeshGeometry::Clear() {
  _vertices.clear();
  _triangles.clear();
}

}  // namespace engine
