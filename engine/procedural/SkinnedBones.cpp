/*
 * Turns the current transforms of bone objects into a renderer's palette. Bind records where each
 * bone stands relative to the renderer, and UpdatePalette measures the movement since then, so
 * Bind has to be called while the bones are in the rest pose.
 */
#include "engine/procedural/SkinnedBones.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/VertexSkin.h"

namespace engine {

void SkinnedBones::Bind(MeshRenderer& renderer, const std::vector<Transform*>& bones) {
  if (int(bones.size()) > VertexSkin::MaxBones) {
    Log::Error("Procedural", "skinned bones: " + std::to_string(bones.size()) + " bones are more than the " +
                                 std::to_string(VertexSkin::MaxBones) + " a palette holds");
    // Returns before anything is changed, so an earlier binding stays in force.
    return;
  }
  _renderer = &renderer;
  _bones.assign(bones.begin(), bones.end());
  const Matrix4 toRenderer = renderer.transform()->WorldToLocalMatrix();
  _restInverse.clear();
  for (Transform* bone : bones)
    _restInverse.push_back(bone ? glm::inverse(toRenderer * bone->LocalToWorldMatrix()) : Matrix4(1));
  // At this moment each bone's matrix cancels its rest inverse, so the palette starts as
  // identities.
  UpdatePalette();
}

void SkinnedBones::UpdatePalette() {
  MeshRenderer* renderer = _renderer.Get();
  if (!renderer) return;
  const Matrix4 toRenderer = renderer->transform()->WorldToLocalMatrix();
  renderer->BonePalette.resize(_bones.size());
  for (std::size_t i = 0; i < _bones.size(); ++i) {
    const Transform* bone = _bones[i].Get();
    // Read from the right: out of the bone's rest place, into its current place in the world, then
    // into renderer space. Moving the renderer and bones together therefore cancels out.
    renderer->BonePalette[i] = bone ? toRenderer * bone->LocalToWorldMatrix() * _restInverse[i] : Matrix4(1);
  }
}

}  // namespace engine
