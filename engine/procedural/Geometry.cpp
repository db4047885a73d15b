/*
 * Edits an indexed triangle mesh in place: merging, moving, subdividing, displacing, and
 * rebuilding normals and texture coordinates. Steps that need a value per face corner first call
 * SplitCorners, so that no two triangles share a vertex, and then Compact to merge the vertices
 * that came out identical. FaceNormal underlies most of this and depends on the winding, which the
 * constructor orients and Append preserves under mirroring. The editing methods return the
 * geometry itself, so calls can be chained.
 */
#include "engine/procedural/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/render/MeshPrimitives.h"

namespace engine {
namespace {

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Vertex Mix(const Vertex& a, const Vertex& b) {
  Vertex m;
  m.Position = (a.Position + b.Position) * 0.5f;
  const Vector3 n = a.Normal + b.Normal;
  // Opposite normals cancel to nearly zero, which cannot be normalised, so the first one stands
  // in.
  m.Normal = glm::dot(n, n) > 1e-12f ? glm::normalize(n) : a.Normal;
  m.Uv = (a.Uv + b.Uv) * 0.5f;
  m.Tint = {(a.Tint.r + b.Tint.r) / 2, (a.Tint.g + b.Tint.g) / 2, (a.Tint.b + b.Tint.b) / 2, (a.Tint.a + b.Tint.a) / 2};
  m.Occlusion = (a.Occlusion + b.Occlusion) / 2;
  return m;
}

}  // namespace

Geometry::Geometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : Vertices(std::move(vertices)), Indices(std::move(indices)) {
  // Runs on the members, since the parameters have been moved from by now. Builders may therefore
  // emit triangles without caring about their winding.
  MeshPrimitives::OrientTriangles(Vertices, Indices);
}

Vector3 Geometry::BoundsMin() const {
  // An empty geometry reports the origin for both bounds. Otherwise the search starts from a real
  // vertex, so a mesh far from the origin is not stretched to include it.
  if (Vertices.empty()) return Vector3(0);
  Vector3 m = Vertices[0].Position;
  for (const Vertex& v : Vertices) m = glm::min(m, v.Position);
  return m;
}

Vector3 Geometry::BoundsMax() const {
  if (Vertices.empty()) return Vector3(0);
  Vector3 m = Vertices[0].Position;
  for (const Vertex& v : Vertices) m = glm::max(m, v.Position);
  return m;
}

// Not normalised: the length is twice the triangle's area, and zero for a degenerate one, which
// callers test before normalising. For a (0,0,0), b (1,0,0), c (0,1,0) the result is (0,0,-1).
Vector3 Geometry::FaceNormal(int t) const {
  const Vector3& a = Vertices[Indices[3 * t]].Position;
  const Vector3& b = Vertices[Indices[3 * t + 1]].Position;
  const Vector3& c = Vertices[Indices[3 * t + 2]].Position;
  // The world is left-handed and the renderer mirrors Z, so front faces turn the other way round.
  return glm::cross(c - a, b - a);
}

Geometry& Geometry::Append(const Geometry& other, const Matrix4& transform, const Color& tint) {
  const glm::mat3 linear(transform);
  // The inverse transpose keeps normals perpendicular under uneven scaling: with x scaled by 2, a
  // normal along (1, 1, 0) turns towards (0.5, 1, 0), not (2, 1, 0).
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  // A mirroring transform reverses the apparent winding, so two corners of each triangle are
  // swapped below to keep its front face outside.
  const bool mirrored = glm::determinant(linear) < 0;
  const std::uint32_t base = static_cast<std::uint32_t>(Vertices.size());
  for (Vertex v : other.Vertices) {
    v.Position = Vector3(transform * Vector4(v.Position, 1));
    const Vector3 n = normalMatrix * v.Normal;
    v.Normal = glm::dot(n, n) > 0 ? glm::normalize(n) : v.Normal;
    v.Tint = Multiply(v.Tint, tint);
    Vertices.push_back(v);
  }
  for (std::size_t i = 0; i + 2 < other.Indices.size(); i += 3) {
    const std::uint32_t a = base + other.Indices[i], b = base + other.Indices[i + 1], c = base + other.Indices[i + 2];
    if (mirrored)
      Indices.insert(Indices.end(), {a, c, b});
    else
      Indices.insert(Indices.end(), {a, b, c});
  }
  return *this;
}

Geometry& Geometry::Transform(const Matrix4& transform) {
  // A separate target is needed because Append reads the source vertices while growing its own.
  Geometry moved;
  moved.Append(*this, transform);
  *this = std::move(moved);
  return *this;
}

Geometry& Geometry::Tint(const Color& tint) {
  for (Vertex& v : Vertices) v.Tint = Multiply(v.Tint, tint);
  return *this;
}

// Gives each vertex the index of the first vertex in the same grid cell, 1e-5 units wide, so x =
// 0.5 and x = 0.500001 both round to 50000 and weld. The result is itself a valid vertex index,
// which Displace uses to look up the shared position.
std::vector<std::uint32_t> Geometry::WeldedPositions() const {
  // Positions built by the same arithmetic are bit-equal; a fine grid also catches rounding.
  std::unordered_map<std::string, std::uint32_t> first;
  std::vector<std::uint32_t> out(Vertices.size());
  for (std::uint32_t i = 0; i < Vertices.size(); ++i) {
    const Vector3& p = Vertices[i].Position;
    const long long k[3] = {std::llround(p.x * 1e5), std::llround(p.y * 1e5), std::llround(p.z * 1e5)};
    out[i] = first.try_emplace(std::string(reinterpret_cast<const char*>(k), sizeof k), i).first->second;
  }
  return out;
}

// Afterwards Indices is simply 0, 1, 2 and so on, so corner c belongs to triangle c / 3. Vertices
// that no triangle used are gone.
void Geometry::SplitCorners() {
  std::vector<Vertex> corners;
  corners.reserve(Indices.size());
  for (std::uint32_t i : Indices) corners.push_back(Vertices[i]);
  Vertices = std::move(corners);
  for (std::uint32_t i = 0; i < Indices.size(); ++i) Indices[i] = i;
}

// Merges only vertices whose bytes all match, so a difference in normal, texture coordinate or
// tint keeps a seam split. The first copy is kept and the order of the rest is preserved.
void Geometry::Compact() {
  static_assert(sizeof(Vertex) == 13 * sizeof(float), "Vertex has no padding to compare");
  std::unordered_map<std::string, std::uint32_t> seen;
  std::vector<Vertex> kept;
  std::vector<std::uint32_t> remap(Vertices.size());
  for (std::uint32_t i = 0; i < Vertices.size(); ++i) {
    const auto [it, added] = seen.try_emplace(std::string(reinterpret_cast<const char*>(&Vertices[i]), sizeof(Vertex)),
                                              std::uint32_t(kept.size()));
    if (added) kept.push_back(Vertices[i]);
    remap[i] = it->second;
  }
  for (std::uint32_t& i : Indices) i = remap[i];
  Vertices = std::move(kept);
}

Geometry& Geometry::FlatNormals() {
  // A shared vertex can hold only one normal, so faces must be separated before each gets its own.
  SplitCorners();
  for (int t = 0; t < TriangleCount(); ++t) {
    const Vector3 n = FaceNormal(t);
    const Vector3 unit = glm::dot(n, n) > 0 ? glm::normalize(n) : Vector3(0, 1, 0);
    for (int k = 0; k < 3; ++k) Vertices[Indices[3 * t + k]].Normal = unit;
  }
  Compact();
  return *this;
}

Geometry& Geometry::SmoothNormals(float creaseDegrees) {
  SplitCorners();
  // Grouping by position rather than by index lets smoothing reach across texture seams and
  // vertices split earlier.
  const std::vector<std::uint32_t> place = WeldedPositions();
  std::vector<Vector3> faces(TriangleCount());
  for (int t = 0; t < TriangleCount(); ++t) {
    const Vector3 n = FaceNormal(t);
    faces[t] = glm::dot(n, n) > 0 ? glm::normalize(n) : Vector3(0);
  }
  // Each face counts by its angle at the corner, so how a face is split into triangles does not
  // tilt the normal (a box corner comes out on the diagonal).
  std::vector<float> angles(Vertices.size());
  for (std::uint32_t c = 0; c < Vertices.size(); ++c) {
    const std::uint32_t t = c / 3;
    const Vector3& p = Vertices[c].Position;
    // Picks the triangle's other two corners: for c = 5, t is 1 and these are vertices 3 and 4.
    const Vector3 a = Vertices[3 * t + (c + 1) % 3].Position - p, b = Vertices[3 * t + (c + 2) % 3].Position - p;
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can push the cosine just past 1, where acos returns NaN.
    angles[c] = lengths > 0 ? std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) : 0.0f;
  }
  std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> cornersAt;
  for (std::uint32_t c = 0; c < Vertices.size(); ++c) cornersAt[place[c]].push_back(c);
  // The small margin lets faces meeting at exactly the crease angle still blend: 60 degrees gives
  // a limit of 0.4999 rather than 0.5.
  const float limit = std::cos(creaseDegrees * Mathf::Deg2Rad) - 1e-4f;
  for (std::uint32_t c = 0; c < Vertices.size(); ++c) {
    const Vector3 own = faces[c / 3];
    Vector3 sum(0);
    for (std::uint32_t d : cornersAt[place[c]])
      if (glm::dot(own, faces[d / 3]) >= limit) sum += faces[d / 3] * angles[d];
    // When nothing contributes, as can happen at a degenerate triangle, the corner keeps its
    // earlier normal.
    if (glm::dot(sum, sum) > 0) Vertices[c].Normal = glm::normalize(sum);
  }
  Compact();
  return *this;
}

Geometry& Geometry::BoxUvs(float unitsPerTile) {
  SplitCorners();
  const float scale = unitsPerTile > 0 ? 1.0f / unitsPerTile : 1.0f;
  for (int t = 0; t < TriangleCount(); ++t) {
    const Vector3 n = glm::abs(FaceNormal(t));
    // Projects along the axis the face points to most, ties going to x, then y. A face normal of
    // (0.2, 0.9, 0.1) selects y, so the texture is laid out over x and z.
    const int axis = n.x >= n.y && n.x >= n.z ? 0 : (n.y >= n.z ? 1 : 2);
    for (int k = 0; k < 3; ++k) {
      Vertex& v = Vertices[Indices[3 * t + k]];
      const Vector3& p = v.Position;
      v.Uv = axis == 0 ? Vector2(p.z, p.y) : axis == 1 ? Vector2(p.x, p.z) : Vector2(p.x, p.y);
      v.Uv *= scale;
    }
  }
  Compact();
  return *this;
}

// Each pass turns a triangle into four without changing the surface: one triangle with 3 vertices
// becomes 4 with 6, then 16 with 15. Zero or fewer passes leave it unchanged.
Geometry& Geometry::Subdivide(int times) {
  for (int pass = 0; pass < times; ++pass) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    auto middle = [&](std::uint32_t a, std::uint32_t b) {
      // Neighbouring triangles may run along their common edge in opposite directions; ordering
      // the pair makes both find the same midpoint.
      const auto key = std::minmax(a, b);
      const auto [it, added] = middles.try_emplace(key, std::uint32_t(Vertices.size()));
      // Mix is symmetric in its arguments, so both sides of a seam get the same point.
      if (added) Vertices.push_back(Mix(Vertices[key.first], Vertices[key.second]));
      return it->second;
    };
    std::vector<std::uint32_t> out;
    out.reserve(Indices.size() * 4);
    for (std::size_t i = 0; i + 2 < Indices.size(); i += 3) {
      const std::uint32_t a = Indices[i], b = Indices[i + 1], c = Indices[i + 2];
      const std::uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
      // Three corner triangles and the central one, all wound like the original.
      out.insert(out.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
    }
    Indices = std::move(out);
  }
  return *this;
}

Geometry& Geometry::Displace(const std::function<float(const Vector3&)>& offset) {
  const std::vector<std::uint32_t> place = WeldedPositions();
  // Split vertices move along their shared average normal, or a hard edge would tear open.
  std::unordered_map<std::uint32_t, Vector3> direction;
  for (std::uint32_t i = 0; i < Vertices.size(); ++i) direction[place[i]] += Vertices[i].Normal;
  std::unordered_map<std::uint32_t, Vector3> moved;
  for (auto& [p, d] : direction) {
    const Vector3 unit = glm::dot(d, d) > 0 ? glm::normalize(d) : Vector3(0);
    // The offset is evaluated once per welded position, and the results are kept aside until all
    // are known, so copies of a point land together.
    moved[p] = Vertices[p].Position + unit * offset(Vertices[p].Position);
  }
  for (std::uint32_t i = 0; i < Vertices.size(); ++i) Vertices[i].Position = moved[place[i]];
  // The old normals no longer fit the moved surface.
  return SmoothNormals();
}

Geometry& Geometry::DropDegenerate() {
  std::vector<std::uint32_t> kept;
  kept.reserve(Indices.size());
  for (int t = 0; t < TriangleCount(); ++t) {
    const Vector3 n = FaceNormal(t);
    // Compares squared length: legs of 1e-6 at a right angle give 1e-24 and are dropped, legs of
    // 1e-4 give 1e-16 and stay. Vertices are left in place, so they still count towards the
    // bounds.
    if (glm::dot(n, n) > 1e-20f) kept.insert(kept.end(), Indices.begin() + 3 * t, Indices.begin() + 3 * t + 3);
  }
  Indices = std::move(kept);
  return *this;
}

std::shared_ptr<Mesh> Geometry::ToMesh() const { return std::make_shared<Mesh>(Vertices, Indices); }

}  // namespace engine
