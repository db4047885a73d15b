/*
 * Sweeps a circle along a path: each point gets a ring of vertices, oriented by a side vector
 * carried over from the point before, and each ring is stitched to its predecessor. The caps come
 * last because they copy rim positions from rings already in the geometry.
 */
#include "engine/procedural/Tube.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Switches helper axis once d is within about 26 degrees of vertical, because the cross product of
// parallel vectors is zero and cannot be normalized.
Vector3 AnyPerpendicular(const Vector3& d) {
  const Vector3 helper = std::abs(d.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
  return glm::normalize(glm::cross(d, helper));
}

void AddCap(Geometry& g, const Vector3& centre, const Vector3& normal, const std::vector<std::uint32_t>& ring) {
  const std::uint32_t middle = static_cast<std::uint32_t>(g.Vertices.size());
  Vertex c;
  c.Position = centre;
  c.Normal = normal;
  c.Uv = {0.5f, 0.5f};
  g.Vertices.push_back(c);
  for (std::size_t k = 0; k + 1 < ring.size(); ++k) {
    const std::uint32_t a = static_cast<std::uint32_t>(g.Vertices.size());
    for (std::uint32_t i : {ring[k], ring[k + 1]}) {
      // Copied out before the push, which may reallocate the array. The rim needs vertices of its
      // own because the ring's carry radial normals.
      Vertex v = g.Vertices[i];
      v.Normal = normal;
      g.Vertices.push_back(v);
    }
    g.Indices.insert(g.Indices.end(), {middle, a, a + 1});
  }
}

}  // namespace

Geometry Tube::Build(const TubeSettings& s) {
  if (s.Path.size() < 2) return {};
  const int segments = std::max(3, s.Segments);
  const std::size_t n = s.Path.size();
  Geometry g;
  Vector3 side;
  float along = 0;
  std::vector<std::uint32_t> first, last;
  for (std::size_t i = 0; i < n; ++i) {
    // The ring at a bend faces the mean of the two segments' directions.
    const Vector3 in = i > 0 ? s.Path[i] - s.Path[i - 1] : s.Path[1] - s.Path[0];
    const Vector3 out = i + 1 < n ? s.Path[i + 1] - s.Path[i] : in;
    Vector3 d = glm::normalize(in) + glm::normalize(out);
    // Where the path doubles straight back the two directions cancel to almost zero, so the ring
    // takes the outgoing one.
    d = glm::dot(d, d) > 1e-8f ? glm::normalize(d) : glm::normalize(out);
    // Parallel transport: the previous ring's side, made perpendicular again.
    side = i == 0 ? AnyPerpendicular(d) : side - d * glm::dot(side, d);
    side = glm::dot(side, side) > 1e-8f ? glm::normalize(side) : AnyPerpendicular(d);
    const Vector3 up = glm::cross(d, side);
    if (i > 0) along += glm::length(in);
    std::vector<std::uint32_t> ring;
    for (int k = 0; k <= segments; ++k) {
      // The ring has segments + 1 vertices: k % segments puts the last exactly on the first, but
      // with u = 1 instead of 0, so the texture does not run backwards across the seam.
      const float a = 2 * Mathf::PI * float(k % segments) / segments;
      const Vector3 radial = side * std::cos(a) + up * std::sin(a);
      Vertex v;
      v.Position = s.Path[i] + radial * s.Radius;
      v.Normal = radial;
      v.Uv = {float(k) / segments, along};
      ring.push_back(static_cast<std::uint32_t>(g.Vertices.size()));
      g.Vertices.push_back(v);
    }
    if (i > 0)
      for (int k = 0; k < segments; ++k) {
        const std::uint32_t a = last[k], b = last[k + 1], c = ring[k], e = ring[k + 1];
        g.Indices.insert(g.Indices.end(), {a, b, c, b, e, c});
      }
    if (i == 0) first = ring;
    last = std::move(ring);
  }
  if (s.CapEnds) {
    AddCap(g, s.Path.front(), -glm::normalize(s.Path[1] - s.Path[0]), first);
    AddCap(g, s.Path.back(), glm::normalize(s.Path[n - 1] - s.Path[n - 2]), last);
  }
  return Geometry(std::move(g.Vertices), std::move(g.Indices));
}

}  // namespace engine
