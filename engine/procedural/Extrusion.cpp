/*
 * Turns a flat outline with holes into a closed slab. The triangulated cap is laid down twice, at
 * -z and +z, then AddSides walks the outer outline and each hole to add the walls between. Winding
 * is not settled here: both caps reuse one index order, and the Geometry constructor orients the
 * triangles at the end.
 */
#include "engine/procedural/Extrusion.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// One flat quad per edge, normals away from the solid; `solidOnLeft` tells which side that is.
void AddSides(Geometry& g, const Outline& o, bool solidOnLeft, float z, float tile) {
  float along = 0;
  for (std::size_t i = 0; i < o.size(); ++i) {
    const Vector2 a = o[i], b = o[(i + 1) % o.size()];
    const Vector2 d = b - a;
    const float length = glm::length(d);
    // A repeated point gives an edge with no direction; dividing by its length would make the
    // normal NaN.
    if (length == 0) continue;
    // With the solid on the left, the normal is the edge turned right: (1, 0) along the bottom of
    // a counter-clockwise square gives (0, -1).
    const Vector2 side = solidOnLeft ? Vector2(d.y, -d.x) / length : Vector2(-d.y, d.x) / length;
    const Vector3 n(side, 0);
    const std::uint32_t base = static_cast<std::uint32_t>(g.Vertices.size());
    for (const auto& [p, u] : {std::pair{a, along}, std::pair{b, along + length}})
      for (float zz : {-z, z}) {
        Vertex v;
        v.Position = {p, zz};
        v.Normal = n;
        v.Uv = Vector2(u, zz + z) / tile;
        g.Vertices.push_back(v);
      }
    g.Indices.insert(g.Indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    along += length;
  }
}

}  // namespace

Geometry Extrusion::Build(const ExtrusionSettings& s, std::string* error) {
  std::string why;
  const std::vector<std::uint32_t> cap = PolygonTriangulator::Triangulate(s.Outer, s.Holes, &why);
  if (cap.empty()) {
    Log::Error("Procedural", "extrusion: " + why);
    if (error) *error = why;
    return {};
  }
  const float z = std::max(s.Depth, 0.0f) / 2;
  const float tile = std::max(s.UnitsPerTile, 1e-4f);
  // The indices in `cap` count through Outer first and then the holes in turn, so this list must
  // keep that order.
  std::vector<Vector2> corners(s.Outer);
  for (const Outline& h : s.Holes) corners.insert(corners.end(), h.begin(), h.end());
  Geometry g;
  for (float side : {-1.0f, 1.0f}) {
    const std::uint32_t base = static_cast<std::uint32_t>(g.Vertices.size());
    for (const Vector2& p : corners) {
      Vertex v;
      v.Position = {p, side * z};
      v.Normal = {0, 0, side};
      v.Uv = p / tile;
      g.Vertices.push_back(v);
    }
    for (std::uint32_t i : cap) g.Indices.push_back(base + i);
  }
  const bool outerCounterClockwise = PolygonTriangulator::SignedArea(s.Outer) > 0;
  AddSides(g, s.Outer, outerCounterClockwise, z, tile);
  // Going clockwise round a hole keeps the solid on the left, hence the reversed area test.
  for (const Outline& h : s.Holes) AddSides(g, h, PolygonTriangulator::SignedArea(h) < 0, z, tile);
  return Geometry(std::move(g.Vertices), std::move(g.Indices));
}

}  // namespace engine
