#pragma once
// Triangle geometry with a CPU copy; the GPU copy is made on first draw and again after a lost context.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/VertexSkin.h"

namespace engine {

/// One vertex: position, outward normal, texture coordinate, a per-vertex colour (multiplied with
/// the material's) and how open it is to the sky (1; less in corners, baked when a mesh is built).
struct Vertex {
  Vector3 Position{0};
  Vector3 Normal{0, 1, 0};
  Vector2 Uv{0};
  Color Tint = Color::White();
  float Occlusion = 1.0f;
};

class Mesh {
 public:
  /// An empty mesh; SetGeometry fills it.
  Mesh() = default;
  /// A mesh of triangles given as vertex indices, three per triangle.
  Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  /// The CPU copy of the geometry.
  const std::vector<Vertex>& Vertices() const { return _vertices; }
  const std::vector<std::uint32_t>& Indices() const { return _indices; }
  /// Triangles drawn per instance.
  int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
  /// Replaces the geometry; indices past the vertex list are dropped with an error.
  void SetGeometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
  /// As SetGeometry, copying into the mesh's own storage so geometry rebuilt every frame reuses it.
  void CopyGeometry(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);
  /// Makes the mesh skinned: one entry per vertex naming the bones it follows. A count that does
  /// not match the vertices logs an error and leaves the mesh as it was; an empty list unskins it.
  void SetSkin(std::vector<VertexSkin> skin);
  /// Whether the vertex shader bends it by a bone palette (MeshRenderer::BonePalette); a skin
  /// left over from geometry of another vertex count does not count.
  bool Skinned() const { return !_skin.empty() && _skin.size() == _vertices.size(); }
  const std::vector<VertexSkin>& Skin() const { return _skin; }
  /// Local-space bounds (min, max).
  Vector3 BoundsMin() const { return _min; }
  Vector3 BoundsMax() const { return _max; }

  /// Renderer use: binds the vertex array (uploading first if needed); its per-instance buffer is
  /// InstanceBuffer(), laid out as a model matrix and a colour per instance.
  void Bind();
  /// Renderer use: the GL buffer of per-instance data (valid after Bind).
  unsigned InstanceBuffer() const { return _instanceBuffer; }

 private:
  void AcceptIndices(const std::vector<std::uint32_t>& indices);
  void Upload();
  void ReleaseGpu();

  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<VertexSkin> _skin;
  Vector3 _min{0}, _max{0};
  unsigned _vao = 0, _vbo = 0, _ebo = 0, _instanceBuffer = 0, _skinBuffer = 0;
  int _generation = 0;
  bool _dirty = true;
};

}  // namespace engine
