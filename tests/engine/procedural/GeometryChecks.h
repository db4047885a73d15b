#pragma once
// Topology and orientation checks and a small scene shared by the mesh toolkit's tests.
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/procedural/BevelBox.h"
#include "engine/procedural/HeightField.h"
#include "engine/procedural/MeshAssembly.h"

namespace engine::testing {

/// Empty when every edge (vertices welded by place) is used once in each direction by the
/// triangles: a closed, consistently wound surface. Otherwise the first fault found.
inline std::string ClosedSurfaceFault(const Geometry& g) {
  const std::vector<std::uint32_t> place = g.WeldedPositions();
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
  for (std::size_t i = 0; i + 2 < g.Indices.size(); i += 3)
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t a = place[g.Indices[i + k]], b = place[g.Indices[i + (k + 1) % 3]];
      if (a == b) return "a triangle with two corners at one place";
      ++edges[{a, b}];
    }
  for (const auto& [e, n] : edges) {
    if (n != 1) return "an edge used " + std::to_string(n) + " times the same way";
    if (!edges.count({e.second, e.first})) return "an open edge";
  }
  return "";
}

/// The enclosed volume, positive when the faces point out.
inline float SignedVolume(const Geometry& g) {
  float v = 0;
  for (int t = 0; t < g.TriangleCount(); ++t) {
    const Vector3& a = g.Vertices[g.Indices[3 * t]].Position;
    const Vector3 n = g.FaceNormal(t);
    v += glm::dot(a, n) / 6;
  }
  return v;
}

/// Triangle corners whose vertex normal points away from their face's side (inside-out shading).
inline int CornersFacingAway(const Geometry& g) {
  int n = 0;
  for (int t = 0; t < g.TriangleCount(); ++t)
    for (int k = 0; k < 3; ++k)
      if (glm::dot(g.Vertices[g.Indices[3 * t + k]].Normal, g.FaceNormal(t)) <= 0) ++n;
  return n;
}

/// Through-holes of a closed surface, from its Euler characteristic V − E + F = 2 − 2g.
inline int Genus(const Geometry& g) {
  const std::vector<std::uint32_t> place = g.WeldedPositions();
  std::set<std::uint32_t> vertices;
  for (std::uint32_t i : g.Indices) vertices.insert(place[i]);
  std::set<std::pair<std::uint32_t, std::uint32_t>> edges;
  for (std::size_t i = 0; i + 2 < g.Indices.size(); i += 3)
    for (int k = 0; k < 3; ++k) edges.insert(std::minmax(place[g.Indices[i + k]], place[g.Indices[i + (k + 1) % 3]]));
  const int euler = int(vertices.size()) - int(edges.size()) + g.TriangleCount();
  return (2 - euler) / 2;
}

/// A square floor `size` wide at height 0, in `cells` × `cells`, with a wall (height size / 2,
/// 0.2 thick) standing on it along its far (+z) edge: the inside corner occlusion must darken.
inline MeshAssembly FloorAndWall(float size, int cells) {
  HeightFieldSettings floor;
  floor.Size = {size, size};
  floor.CellsX = floor.CellsZ = cells;
  MeshAssembly a;
  a.Add(HeightField::Build(floor));
  a.Add(BevelBox::Build({{size, size / 2, 0.2f}, 0}), Vector3(0, size / 4, size / 2 - 0.1f), Color::White());
  return a;
}

}  // namespace engine::testing
