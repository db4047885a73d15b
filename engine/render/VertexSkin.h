#pragma once
// How one vertex of a skinned mesh follows the bones: up to four bones and their weights.
#include "engine/core/Math.h"

namespace engine {

/// Bone indices into the renderer's bone palette (whole numbers stored as floats, as the vertex
/// shader reads them) and weights that add up to 1; unused slots have weight 0.
struct VertexSkin {
  /// Bones a palette may hold: what the vertex shader's uniform array has room for.
  static constexpr int MaxBones = 32;

  Vector4 Bones{0};
  Vector4 Weights{1, 0, 0, 0};
};

}  // namespace engine
