#pragma once
// Bends a skinned mesh by the bone objects an animator turns: each frame, after animation and
// IK, the bones' current transforms become the renderer's bone palette. The figure keeps its
// bone objects, so whatever finds bones by name (animators, IK, hit boxes, held weapons) works
// on a body that is one mesh.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

class SkinnedBones : public Behaviour {
 public:
  /// Drives `renderer` (on this object or below it) by `bones`, one per skeleton bone in the
  /// skeleton's order; where they stand now is the rest pose the mesh was modelled in. A missing
  /// bone (null) keeps its part in the rest pose; more bones than a palette holds log an error.
  void Bind(MeshRenderer& renderer, const std::vector<Transform*>& bones);
  /// Writes the palette from the bones' current places (LateUpdate does so every frame).
  void UpdatePalette();

 protected:
  void LateUpdate() override { UpdatePalette(); }

 private:
  Ref<MeshRenderer> _renderer;
  std::vector<Ref<Transform>> _bones;
  std::vector<Matrix4> _restInverse;  // bone to renderer space at rest, inverted
};

}  // namespace engine
