#include "engine/render/DrawBatches.h"

#include <epoxy/gl.h>

#include <functional>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Shader.h"

namespace engine {

std::size_t DrawBatches::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<const void*>()(k.mesh) ^ (std::hash<const void*>()(k.texture) << 1);
  for (int i = 0; i < 4; ++i) h = h * 31 + std::hash<float>()(k.uvTransform[i]);
  return h * 4 + (k.unlit ? 1 : 0) + (k.blended ? 2 : 0);
}

void DrawBatches::Clear() {
  _batches.clear();
  _index.clear();
}

void DrawBatches::Add(Mesh& mesh, const Material* material, const Matrix4& model) {
  static const Material plain;
  const Material& m = material ? *material : plain;
  const Key key{&mesh, m.MainTexture.get(), Vector4(m.Tiling, m.Offset), m.Unlit, m.MainColor.a < 0.999f};
  auto [it, inserted] = _index.emplace(key, _batches.size());
  if (inserted) _batches.push_back({key, m.MainTexture, {}});
  std::vector<float>& out = _batches[it->second].instances;
  const float* p = glm::value_ptr(model);
  out.insert(out.end(), p, p + 16);
  out.insert(out.end(), {m.MainColor.r, m.MainColor.g, m.MainColor.b, m.MainColor.a});
}

void DrawBatches::Draw(Shader& shader, bool withMaterials, bool blended, RenderStats& stats) {
  for (Batch& b : _batches) {
    if (b.key.blended != blended || b.key.mesh->Indices().empty()) continue;
    if (withMaterials) {
      shader.Set("uUvTransform", b.key.uvTransform);
      shader.Set("uUnlit", b.key.unlit ? 1 : 0);
      shader.Set("uHasTexture", b.texture ? 1 : 0);
      if (b.texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, b.texture->GpuHandle());
      }
    }
    b.key.mesh->Bind();
    glBindBuffer(GL_ARRAY_BUFFER, b.key.mesh->InstanceBuffer());
    glBufferData(GL_ARRAY_BUFFER, b.instances.size() * sizeof(float), b.instances.data(), GL_STREAM_DRAW);
    const int count = static_cast<int>(b.instances.size() / 20);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(b.key.mesh->Indices().size()), GL_UNSIGNED_INT, nullptr, count);
    ++stats.DrawCalls;
    stats.Triangles += b.key.mesh->TriangleCount() * count;
  }
  glBindVertexArray(0);
}

}  // namespace engine
