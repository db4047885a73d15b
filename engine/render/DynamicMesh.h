#pragma once
// Geometry rebuilt every frame (lines, particles, merged small meshes), drawn in one call; its
// storage is kept from frame to frame so a steady frame allocates nothing.
#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/RenderStats.h"

namespace engine {

class DynamicMesh {
 public:
  /// Forgets the geometry, keeping its storage.
  void Clear();
  /// Appends `part` moved by `model`, its vertex colours multiplied by `color`, as the lit shader would.
  void Append(const Mesh& part, const Matrix4& model, const Color& color);
  /// Appends a quad of corners (bottom-left, bottom-right, top-left, top-right) with flat normal +Y.
  void AppendQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], const Color& bottom, const Color& top);
  /// Whether nothing was appended since Clear.
  bool Empty() const { return _indices.empty(); }
  /// Triangles appended since Clear.
  int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
  /// Uploads and draws the geometry once with the bound shader (nothing when empty); counts into `stats`.
  void Draw(RenderStats& stats);

 private:
  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
  Mesh _mesh;
};

}  // namespace engine
