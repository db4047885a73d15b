#pragma once
// Triangles on the CPU that the mesh toolkit builds, combines and reshapes before they become a
// Mesh. Every generator returns one; content chains the operations and calls ToMesh at the end.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

class Geometry {
 public:
  Geometry() = default;
  /// Triangles given as vertex indices, three per triangle; each is wound to face the side its
  /// vertices' normals point to.
  Geometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

  std::vector<Vertex> Vertices;
  std::vector<std::uint32_t> Indices;

  int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }
  bool Empty() const { return Indices.empty(); }
  /// Bounds of the vertices (min, max); zero for an empty geometry.
  Vector3 BoundsMin() const;
  Vector3 BoundsMax() const;

  /// Adds `other` transformed by `transform` (normals follow; a mirroring transform keeps faces
  /// facing out), its vertex colours multiplied by `tint`.
  Geometry& Append(const Geometry& other, const Matrix4& transform = Matrix4(1), const Color& tint = Color::White());
  /// Moves, turns and scales every vertex.
  Geometry& Transform(const Matrix4& transform);
  /// Multiplies every vertex colour by `tint`.
  Geometry& Tint(const Color& tint);

  /// Faceted look: every triangle gets its own three vertices with the face's normal.
  Geometry& FlatNormals();
  /// Smooth look: vertices at one place share the area-weighted normal of the faces that meet
  /// there within `creaseDegrees` of each other (180 smooths everything; 30 keeps box edges hard).
  Geometry& SmoothNormals(float creaseDegrees = 180.0f);
  /// Texture coordinates projected along each face's main axis, `unitsPerTile` world units per
  /// repeat of the texture, so textures keep one scale across parts of any size.
  Geometry& BoxUvs(float unitsPerTile = 1.0f);
  /// Splits each triangle into four; vertices on a shared edge are shared, so closed shapes stay
  /// closed. Normals, colours and coordinates are interpolated.
  Geometry& Subdivide(int times = 1);
  /// Moves each vertex along its normal by `offset(position)`; vertices at one place move alike,
  /// so seams stay shut. Normals are then smoothed again.
  Geometry& Displace(const std::function<float(const Vector3&)>& offset);
  /// Drops triangles of (near) zero area.
  Geometry& DropDegenerate();

  /// An engine mesh of these triangles.
  std::shared_ptr<Mesh> ToMesh() const;

  /// The outward normal of triangle `t` scaled by twice its area (triangles keep the renderer's
  /// front-face winding through every operation, so this never needs the vertex normals).
  Vector3 FaceNormal(int t) const;
  /// One index per vertex naming the first vertex at the same place, so operations that must
  /// treat split vertices (seams, hard edges) as one point can.
  std::vector<std::uint32_t> WeldedPositions() const;

 private:
  /// Every triangle with its own three vertices.
  void SplitCorners();
  /// Merges vertices that are equal in every attribute.
  void Compact();
};

}  // namespace engine
