#include "engine/procedural/BevelBox.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Grid coordinates along one side: the flat middle as one span, each rounded end in `segments` steps.
std::vector<float> Steps(float half, float bevel, int segments) {
  std::vector<float> out;
  if (bevel <= 0) return {-half, half};
  for (int i = 0; i <= segments; ++i) out.push_back(-half + bevel * (1 - std::cos(Mathf::PI / 2 * i / segments)));
  for (int i = segments; i >= 0; --i) out.push_back(half - bevel * (1 - std::cos(Mathf::PI / 2 * i / segments)));
  // Where the bevel takes the whole side, the middle span has no length.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace

Geometry BevelBox::Build(const BevelBoxSettings& s) {
  const Vector3 half = glm::max(s.Size, Vector3(0)) * 0.5f;
  const float bevel = std::clamp(s.Bevel, 0.0f, std::min({half.x, half.y, half.z}));
  const int segments = std::max(1, s.Segments);
  const Vector3 inner = half - Vector3(bevel);
  Geometry g;
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      const int u = (axis + 1) % 3, w = (axis + 2) % 3;
      const std::vector<float> us = Steps(half[u], bevel, segments), ws = Steps(half[w], bevel, segments);
      const std::uint32_t base = static_cast<std::uint32_t>(g.Vertices.size());
      for (float wv : ws)
        for (float uv : us) {
          Vector3 p(0);
          p[axis] = sign * half[axis];
          p[u] = uv;
          p[w] = wv;
          // A point of the sharp box moves onto the rounded one: from the inner box, one radius out.
          const Vector3 core = glm::clamp(p, -inner, inner);
          Vector3 out = p - core;
          Vector3 n(0);
          n[axis] = sign;
          if (bevel > 0 && glm::dot(out, out) > 0) {
            n = glm::normalize(out);
            // Chamfer steps are flat faces between the step points; rounded ones follow the arc.
            p = core + n * bevel;
          }
          Vertex v;
          v.Position = p;
          v.Normal = n;
          v.Uv = Vector2(p[u], p[w]) / std::max(s.UnitsPerTile, 1e-4f);
          g.Vertices.push_back(v);
        }
      const std::uint32_t row = static_cast<std::uint32_t>(us.size());
      for (std::uint32_t j = 0; j + 1 < ws.size(); ++j)
        for (std::uint32_t i = 0; i + 1 < row; ++i) {
          const std::uint32_t a = base + j * row + i, b = a + 1, c = a + row, d = c + 1;
          g.Indices.insert(g.Indices.end(), {a, b, c, b, d, c});
        }
    }
  Geometry oriented(std::move(g.Vertices), std::move(g.Indices));
  return oriented.DropDegenerate();
}

}  // namespace engine
