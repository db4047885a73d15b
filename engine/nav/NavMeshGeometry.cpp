#include "engine/nav/NavMeshGeometry.h"

#include "engine/core/Log.h"

namespace engine {

void NavMeshGeometry::AddTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& indices) {
  const int base = VertexCount();
  const int count = static_cast<int>(vertices.size());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (indices[i] < 0 || indices[i] >= count || indices[i + 1] < 0 || indices[i + 1] >= count || indices[i + 2] < 0 ||
        indices[i + 2] >= count) {
      Log::Warning("NavMesh", "Geometry '" + Name + "': triangle index out of range, triangle skipped");
      continue;
    }
    for (int k = 0; k < 3; ++k) _triangles.push_back(base + indices[i + k]);
  }
  for (const Vector3& v : vertices) {
    if (!Mathf::IsFinite(v)) {
      Log::Warning("NavMesh", "Geometry '" + Name + "': vertex is not finite");
      _vertices.insert(_vertices.end(), {0.0f, 0.0f, 0.0f});
      continue;
    }
    _vertices.insert(_vertices.end(), {v.x, v.y, v.z});
  }
}

void NavMeshGeometry::AddBox(const Vector3& centre, const Vector3& size, const Quaternion& rotation) {
  const Vector3 h = glm::abs(size) * 0.5f;
  std::vector<Vector3> corners;
  corners.reserve(8);
  for (int i = 0; i < 8; ++i) {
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
