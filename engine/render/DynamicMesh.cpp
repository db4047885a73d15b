#include "engine/render/DynamicMesh.h"

#include <epoxy/gl.h>

namespace engine {

void DynamicMesh::Clear() {
  _vertices.clear();
  _indices.clear();
}

void DynamicMesh::Append(const Mesh& part, const Matrix4& model, const Color& color) {
  // The same arithmetic as the lit vertex shader, so a merged part looks as it would drawn alone;
  // the normal stays unnormalised because the fragment stage normalises it.
  const glm::mat3 normals(model);
  const std::uint32_t base = static_cast<std::uint32_t>(_vertices.size());
  for (const Vertex& v : part.Vertices()) {
    const Color& t = v.Tint;
    _vertices.push_back({Vector3(model * Vector4(v.Position, 1)),
                         normals * v.Normal,
                         v.Uv,
                         {t.r * color.r, t.g * color.g, t.b * color.b, t.a * color.a},
                         v.Occlusion});
  }
  for (std::uint32_t i : part.Indices()) _indices.push_back(base + i);
}

void DynamicMesh::AppendQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], const Color& bottom,
                             const Color& top) {
  const std::uint32_t base = static_cast<std::uint32_t>(_vertices.size());
  for (int i = 0; i < 4; ++i) _vertices.push_back({corners[i], {0, 1, 0}, uvs[i], i < 2 ? bottom : top});
  _indices.insert(_indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
}

void DynamicMesh::Draw(RenderStats& stats) {
  if (_indices.empty()) return;
  _mesh.CopyGeometry(_vertices, _indices);
  _mesh.Bind();
  // Already in world space: one instance at the identity, coloured white.
  static const float identity[20] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1};
  glBindBuffer(GL_ARRAY_BUFFER, _mesh.InstanceBuffer());
  glBufferData(GL_ARRAY_BUFFER, sizeof(identity), identity, GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, GLsizei(_mesh.Indices().size()), GL_UNSIGNED_INT, nullptr, 1);
  glBindVertexArray(0);
  ++stats.DrawCalls;
  stats.Triangles += _mesh.TriangleCount();
}

}  // namespace engine
