#include "engine/procedural/Lathe.h"

#include <algorithm>
#include <cmath>

namespace engine {

Geometry Lathe::Build(const LatheSettings& s) {
  const std::vector<Vector2>& profile = s.Profile;
  if (profile.size() < 2) return {};
  const int segments = std::max(3, s.Segments);
  std::vector<float> along(profile.size(), 0.0f);
  for (std::size_t i = 1; i < profile.size(); ++i) along[i] = along[i - 1] + glm::distance(profile[i - 1], profile[i]);
  const float length = std::max(along.back(), 1e-6f);
  Geometry g;
  // Normals come from the faces once the triangles stand; points on the axis make no triangles.
  for (std::size_t r = 0; r < profile.size(); ++r)
    for (int k = 0; k <= segments; ++k) {
      // The seam's last column repeats the first exactly, so the surface closes.
      const float a = 2 * Mathf::PI * float(k % segments) / segments;
      const float radius = std::max(profile[r].x, 0.0f);
      Vertex v;
      v.Position = {radius * std::cos(a), profile[r].y, radius * std::sin(a)};
      v.Uv = {float(k) / segments, along[r] / length};
      g.Vertices.push_back(v);
    }
  const std::uint32_t row = segments + 1;
  for (std::uint32_t r = 0; r + 1 < profile.size(); ++r)
    for (std::uint32_t k = 0; k < std::uint32_t(segments); ++k) {
      const std::uint32_t a = r * row + k, b = a + 1, c = a + row, d = c + 1;
      g.Indices.insert(g.Indices.end(), {a, b, c, b, d, c});
    }
  g.DropDegenerate();
  return g.SmoothNormals(s.CreaseDegrees);
}

}  // namespace engine
