/*
 * Collects mesh draws into batches of equal mesh, material state and pose, then issues them as
 * instanced GL calls. Add finds or creates a batch through _index and appends 20 floats per
 * instance. The first opaque pass folds small batches into world-space meshes, one per material
 * state, and DrawAll then walks the batches in the order they were first added. Call Clear, then
 * the Adds, then the draws: instances added to an already merged batch do not reach its merged
 * mesh. Meshes are held by raw pointer and must outlive the draws; textures are co-owned until
 * Clear.
 */
#include "engine/render/DrawBatches.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <functional>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/LitShaders.h"
#include "engine/render/Shader.h"

namespace engine {

// Multiplying by 8 at the end leaves the low three bits for the flags, so unlit plus triplanar
// adds 1 + 4 = 5. Equality is decided by Key's operator==, so a field left out of the hash costs
// collisions, not wrong matches.
std::size_t DrawBatches::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<const void*>()(k.mesh) ^ (std::hash<const void*>()(k.state.texture) << 1) ^
                  (std::hash<const void*>()(k.pose) << 2);
  for (int i = 0; i < 4; ++i) h = h * 31 + std::hash<float>()(k.state.uvTransform[i]);
  for (int i = 0; i < 3; ++i) h = h * 31 + std::hash<float>()(k.state.emission[i]);
  h = h * 31 + std::hash<const void*>()(k.state.normalTexture) + std::hash<float>()(k.state.macroVariation);
  return h * 8 + (k.state.unlit ? 1 : 0) + (k.state.blended ? 2 : 0) + (k.state.triplanar ? 4 : 0);
}

void DrawBatches::Clear() {
  // Slots stay in the vectors for reuse, so their texture references are dropped here; otherwise
  // an idle slot would keep a texture alive.
  for (std::size_t i = 0; i < _usedBatches; ++i) _batches[i].texture = _batches[i].normalTexture = nullptr;
  for (std::size_t i = 0; i < _usedMerges; ++i) _merges[i].texture = _merges[i].normalTexture = nullptr;
  _usedBatches = _usedMerges = 0;
  _merged = false;
  _index.clear();
}

void DrawBatches::Add(Mesh& mesh, const Material* material, const Matrix4& model, const std::vector<Matrix4>* palette) {
  static const Material plain;
  const Material& m = material ? *material : plain;
  const bool posed = palette && !palette->empty() && mesh.Skinned();
  // The colour itself is not in the key, as it travels with each instance. Of the colour, only
  // whether alpha is below 0.999 counts: a red and a blue instance can share a batch, an opaque
  // and a half-transparent one cannot.
  const Key key{&mesh,
                {m.MainTexture.get(), Vector4(m.Tiling, m.Offset), Vector3(m.Emission.r, m.Emission.g, m.Emission.b),
                 m.Unlit, m.MainColor.a < 0.999f, m.NormalTexture.get(), m.Triplanar, m.MacroVariation},
                posed ? palette : nullptr};
  // The value offered is the index the next new batch takes, so a fresh entry already points at
  // the slot filled below.
  auto [it, inserted] = _index.emplace(key, _usedBatches);
  if (inserted) {
    if (_usedBatches == _batches.size()) _batches.emplace_back();
    Batch& b = _batches[_usedBatches++];
    b.key = key;
    b.texture = m.MainTexture;
    b.normalTexture = m.NormalTexture;
    b.instances.clear();
    b.palette.clear();
    // Copied when the batch is created; later Adds with the same key reuse this copy. Bones past
    // VertexSkin::MaxBones are dropped.
    if (posed)
      b.palette.assign(palette->begin(),
                       palette->begin() + std::min<std::size_t>(palette->size(), VertexSkin::MaxBones));
    b.merge = -1;
  }
  std::vector<float>& out = _batches[it->second].instances;
  const float* p = glm::value_ptr(model);
  out.insert(out.end(), p, p + 16);
  out.insert(out.end(), {m.MainColor.r, m.MainColor.g, m.MainColor.b, m.MainColor.a});
}

// The returned reference holds only until the next call, because emplace_back may move the
// elements.
DrawBatches::Merge& DrawBatches::MergeFor(const Batch& batch, std::size_t index) {
  for (std::size_t i = 0; i < _usedMerges; ++i)
    if (_merges[i].state == batch.key.state) return _merges[i];
  if (_usedMerges == _merges.size()) _merges.emplace_back();
  Merge& m = _merges[_usedMerges++];
  m.state = batch.key.state;
  m.texture = batch.texture;
  m.normalTexture = batch.normalTexture;
  m.firstBatch = index;
  m.batches = 0;
  m.drawn = false;
  m.mesh->Clear();
  return m;
}

void DrawBatches::MergeSmallBatches() {
  if (_merged) return;
  _merged = true;
  // See-through batches keep their own order; the rest may be drawn in any order.
  for (std::size_t i = 0; i < _usedBatches; ++i) {
    Batch& b = _batches[i];
    const Mesh& mesh = *b.key.mesh;
    const std::size_t count = b.instances.size() / 20;
    // A mesh of 24 vertices is merged at 170 instances (4080 vertices) but stays instanced at 171
    // (4104). Posed batches stay out because Append applies the model matrix and no bones.
    if (b.key.state.blended || b.key.pose || mesh.Indices().empty() ||
        mesh.Vertices().size() * count > MaxMergedVertices)
      continue;
    Merge& m = MergeFor(b, i);
    for (std::size_t k = 0; k < count; ++k) {
      const float* f = b.instances.data() + k * 20;
      m.mesh->Append(mesh, glm::make_mat4(f), Color(f[16], f[17], f[18], f[19]));
    }
    ++m.batches;
    // Stored as an index, since a pointer would dangle once _merges grows.
    b.merge = static_cast<int>(&m - _merges.data());
  }
  // A state with one batch is drawn as well by that batch alone.
  for (std::size_t i = 0; i < _usedMerges; ++i)
    if (_merges[i].batches == 1) _batches[_merges[i].firstBatch].merge = -1;
}

Shader* DrawBatches::UseState(LitShaders& shaders, const State& state, Texture* texture) {
  unsigned features = 0;
  if (texture) features |= LitShaders::Textured;
  if (state.triplanar) features |= LitShaders::Triplanar;
  if (texture && state.macroVariation > 0) features |= LitShaders::MacroVariation;
  if (state.normalTexture) features |= LitShaders::NormalMap;
  if (state.unlit) features |= LitShaders::Unlit;
  Shader* shader = shaders.Use(features);
  if (!shader) return nullptr;
  shader->Set("uUvTransform", state.uvTransform);
  shader->Set("uEmission", state.emission);
  if (texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture->GpuHandle());
  }
  shader->Set("uMacroVariation", state.macroVariation);
  if (state.normalTexture) {
    // Unit 1 holds the shadow map.
    shader->Set("uNormalMap", 2);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, state.normalTexture->GpuHandle());
    // Makes unit 0 active again, so a later bind that does not choose a unit cannot replace the
    // normal map.
    glActiveTexture(GL_TEXTURE0);
  }
  return shader;
}

void DrawBatches::Draw(LitShaders& shaders, bool blended, RenderStats& stats) {
  DrawAll(nullptr, &shaders, blended, stats);
}

void DrawBatches::DrawPlain(Shader& shader, bool blended, RenderStats& stats) {
  DrawAll(&shader, nullptr, blended, stats);
}

void DrawBatches::DrawAll(Shader* plain, LitShaders* lit, bool blended, RenderStats& stats) {
  if (!blended) MergeSmallBatches();
  for (std::size_t i = 0; i < _usedBatches; ++i) {
    Batch& b = _batches[i];
    if (b.key.state.blended != blended || b.key.mesh->Indices().empty()) continue;
    if (b.merge >= 0) {
      // Drawn where its nearest part stands in the order.
      Merge& m = _merges[b.merge];
      if (m.drawn) continue;
      m.drawn = true;
      Shader* shader = plain ? plain : UseState(*lit, m.state, m.texture.get());
      if (!shader) continue;
      // Uniforms persist in a program, so a skinned batch drawn earlier may have left this at 1.
      shader->Set("uSkinned", 0);
      m.mesh->Draw(stats);
      continue;
    }
    Shader* shader = plain ? plain : UseState(*lit, b.key.state, b.texture.get());
    if (!shader) continue;
    // Set for every draw, shadows too, so a skinned body casts its bent shape.
    shader->Set("uSkinned", b.palette.empty() ? 0 : 1);
    if (!b.palette.empty()) shader->SetArray("uBones", b.palette.data(), static_cast<int>(b.palette.size()));
    b.key.mesh->Bind();
    glBindBuffer(GL_ARRAY_BUFFER, b.key.mesh->InstanceBuffer());
    // Batches with different materials can share a mesh and so its instance buffer, which is why
    // the data is uploaded right before the draw that reads it.
    glBufferData(GL_ARRAY_BUFFER, b.instances.size() * sizeof(float), b.instances.data(), GL_STREAM_DRAW);
    const int count = static_cast<int>(b.instances.size() / 20);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(b.key.mesh->Indices().size()), GL_UNSIGNED_INT, nullptr, count);
    ++stats.DrawCalls;
    stats.Triangles += b.key.mesh->TriangleCount() * count;
  }
  glBindVertexArray(0);
}

}  // namespace engine
