/*
 * Generates boxes, spheres, capsules, cylinders and planes as vertex and index lists. The round
 * shapes stack rings along Y, which AddRings joins into quads, and cylinders add discs as caps.
 * Triangles are first emitted without regard to winding; Finish then turns each one by its vertex
 * normals, so a generator must supply outward normals before calling it.
 */
#include "engine/render/MeshPrimitives.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Indices = std::vector<std::uint32_t>;

// A grid of rings: ring r at height y(r) with radius rad(r); normals supplied per ring.
struct Ring {
  // normalY and normalRadial are the vertical and outward parts of the normal, and v is the
  // texture row, all shared around the ring.
  float y, radius, normalY, normalRadial, v;
};

void AddRings(const std::vector<Ring>& rings, int segments, std::vector<Vertex>& vs, Indices& is) {
  const std::uint32_t base = static_cast<std::uint32_t>(vs.size());
  for (const Ring& ring : rings)
    for (int s = 0; s <= segments; ++s) {
      // s includes segments, so the first and last columns share a position but carry u 0 and 1;
      // with a single shared column the last quad would run the texture backwards.
      const float a = 2 * Mathf::PI * s / segments;
      const float c = std::cos(a), sn = std::sin(a);
      Vertex v;
      v.Position = {ring.radius * c, ring.y, ring.radius * sn};
      v.Normal = glm::normalize(Vector3(ring.normalRadial * c, ring.normalY, ring.normalRadial * sn));
      v.Uv = {float(s) / segments, ring.v};
      vs.push_back(v);
    }
  const std::uint32_t row = segments + 1;
  for (std::uint32_t r = 0; r + 1 < rings.size(); ++r)
    for (std::uint32_t s = 0; s < std::uint32_t(segments); ++s) {
      // With 4 segments a row holds 5 vertices, so r = 1 and s = 2 give a = base + 7, b = base +
      // 8, c = base + 12 and d = base + 13.
      const std::uint32_t a = base + r * row + s, b = a + 1, c = a + row, d = c + 1;
      is.insert(is.end(), {a, b, c, b, d, c});
    }
}

// Fans triangles around a centre vertex. The rim is not shared with a side ring at the same
// height, because a cap's normals point along Y while the side's point outward.
void AddDisc(float y, float radius, float normalY, int segments, std::vector<Vertex>& vs, Indices& is) {
  const std::uint32_t centre = static_cast<std::uint32_t>(vs.size());
  vs.push_back({{0, y, 0}, {0, normalY, 0}, {0.5f, 0.5f}, Color::White()});
  for (int s = 0; s <= segments; ++s) {
    const float a = 2 * Mathf::PI * s / segments;
    vs.push_back({{radius * std::cos(a), y, radius * std::sin(a)},
                  {0, normalY, 0},
                  {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)},
                  Color::White()});
  }
  // The rim starts at centre + 1, and its repeated last vertex closes the fan without wrapping the
  // index.
  for (int s = 0; s < segments; ++s) is.insert(is.end(), {centre, centre + 1 + s, centre + 2 + s});
}

// Quarter-circle rings of a hemisphere between its pole and its equator, lowest first.
std::vector<Ring> HemisphereRings(float centreY, float radius, float sign, int rings, float v0, float v1) {
  std::vector<Ring> out;
  for (int r = 0; r <= rings; ++r) {
    const float t = float(r) / rings;  // 0 pole .. 1 equator
    const float a = t * Mathf::PI / 2;
    // With centreY 0, radius 2 and sign 1, t = 0 gives height 2 and ring radius 0, while t = 1
    // gives about height 0 and ring radius 2. The texture row runs from v0 at the pole to v1 at
    // the equator.
    out.push_back({centreY + sign * radius * std::cos(a), radius * std::sin(a), sign * std::cos(a), std::sin(a),
                   v0 + (v1 - v0) * t});
  }
  if (sign > 0) std::reverse(out.begin(), out.end());  // rings run bottom to top
  return out;
}

std::shared_ptr<Mesh> Finish(std::vector<Vertex> vs, Indices is) {
  MeshPrimitives::OrientTriangles(vs, is);
  return std::make_shared<Mesh>(std::move(vs), std::move(is));
}

}  // namespace

void MeshPrimitives::OrientTriangles(const std::vector<Vertex>& vs, std::vector<std::uint32_t>& is) {
  // The world is left-handed; after the renderer mirrors Z into GL's view space, a face is
  // front-facing when its edge cross product points away from its normal here.
  for (std::size_t i = 0; i + 2 < is.size(); i += 3) {
    const Vertex &a = vs[is[i]], &b = vs[is[i + 1]], &c = vs[is[i + 2]];
    // Only the sign of the dot product matters, so the sum is not normalised. Triangles collapsed
    // at a sphere's pole have a zero cross product and stay as they are.
    const Vector3 n = a.Normal + b.Normal + c.Normal;
    if (glm::dot(glm::cross(b.Position - a.Position, c.Position - a.Position), n) > 0) std::swap(is[i + 1], is[i + 2]);
  }
}

std::shared_ptr<Mesh> MeshPrimitives::Box(const Vector3& size) {
  std::vector<Vertex> vs;
  Indices is;
  const Vector3 h = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      Vector3 n(0);
      n[axis] = sign;
      // The two axes that span the face: axis 0 gives 1 and 2, axis 2 gives 0 and 1.
      const int u = (axis + 1) % 3, w = (axis + 2) % 3;
      const std::uint32_t base = static_cast<std::uint32_t>(vs.size());
      for (int k = 0; k < 4; ++k) {
        Vector3 p(0);
        p[axis] = sign * h[axis];
        // Bit 0 of k picks the side along u and bit 1 the side along w; the index pattern below
        // relies on this corner order.
        const float su = (k & 1) ? 1.0f : -1.0f, sw = (k & 2) ? 1.0f : -1.0f;
        p[u] = su * h[u];
        p[w] = sw * h[w];
        vs.push_back({p, n, {(su + 1) / 2, (sw + 1) / 2}, Color::White()});
      }
      is.insert(is.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    }
  return Finish(std::move(vs), std::move(is));
}

std::shared_ptr<Mesh> MeshPrimitives::Sphere(float radius, int segments) {
  // Below 4, segments / 4 would be zero and HemisphereRings would divide zero by zero.
  segments = std::max(4, segments);
  std::vector<Vertex> vs;
  Indices is;
  auto rings = HemisphereRings(0, radius, -1, segments / 4, 0, 0.5f);
  auto top = HemisphereRings(0, radius, 1, segments / 4, 1, 0.5f);
  // The top half's first ring is the equator the bottom half ends with, so it is skipped: 16
  // segments give 5 + 4 = 9 rings.
  rings.insert(rings.end(), top.begin() + 1, top.end());
  AddRings(rings, segments, vs, is);
  return Finish(std::move(vs), std::move(is));
}

std::shared_ptr<Mesh> MeshPrimitives::Capsule(float height, float radius, int segments) {
  segments = std::max(4, segments);
  // Distance from the origin to each hemisphere's centre: height 2 and radius 0.5 give 0.5. A
  // height below twice the radius clamps to 0 and leaves a sphere.
  const float half = std::max(0.0f, height / 2 - radius);
  std::vector<Vertex> vs;
  Indices is;
  auto rings = HemisphereRings(-half, radius, -1, segments / 4, 0, 0.25f);
  auto top = HemisphereRings(half, radius, 1, segments / 4, 1, 0.75f);
  // Both equators are kept here, as the quads between them form the straight side.
  rings.insert(rings.end(), top.begin(), top.end());
  AddRings(rings, segments, vs, is);
  return Finish(std::move(vs), std::move(is));
}

std::shared_ptr<Mesh> MeshPrimitives::Cylinder(float height, float radius, int segments) {
  // Three sides are the fewest that enclose a volume.
  segments = std::max(3, segments);
  const float h = height / 2;
  std::vector<Vertex> vs;
  Indices is;
  AddRings({{-h, radius, 0, 1, 0}, {h, radius, 0, 1, 1}}, segments, vs, is);
  AddDisc(h, radius, 1, segments, vs, is);
  AddDisc(-h, radius, -1, segments, vs, is);
  return Finish(std::move(vs), std::move(is));
}

std::shared_ptr<Mesh> MeshPrimitives::Plane(float width, float depth) {
  const float x = width / 2, z = depth / 2;
  std::vector<Vertex> vs = {{{-x, 0, -z}, {0, 1, 0}, {0, 0}, Color::White()},
                            {{x, 0, -z}, {0, 1, 0}, {1, 0}, Color::White()},
                            {{-x, 0, z}, {0, 1, 0}, {0, 1}, Color::White()},
                            {{x, 0, z}, {0, 1, 0}, {1, 1}, Color::White()}};
  return Finish(std::move(vs), {0, 1, 2, 1, 3, 2});
}

}  // namespace engine
