#pragma once
// Ambient occlusion baked into vertices when a mesh is built: inside corners, creases and the
// places where parts touch each other or the ground let in less sky, and the lit shader darkens
// them by the vertex's Occlusion.
#include <optional>

#include "engine/procedural/Geometry.h"

namespace engine {

struct OcclusionSettings {
  /// Rays per vertex over its half of the sky; more gives smoother shading on large flat faces and
  /// costs linearly (a house of 6 500 vertices bakes in about 60 ms with 16).
  int Rays = 16;
  /// How far a surface can shadow another, in world units (about the size of the props' details).
  float Radius = 0.5f;
  /// How dark fully enclosed points get: 1 lets them go black, 0 bakes nothing.
  float Strength = 0.85f;
  /// A ground plane at this height (in the geometry's space) that also occludes: a prop sitting on
  /// the ground darkens at its foot. None for things that float or hang.
  std::optional<float> GroundHeight = 0.0f;
};

class OcclusionBaker {
 public:
  /// Writes each vertex's Occlusion (1 open .. 1 - Strength enclosed) from rays against the
  /// geometry itself, `others` (neighbouring parts that are not part of it; may be null) and the
  /// ground. Deterministic: the same input gives the same values. Large geometry is shared among a
  /// few worker threads, joined before it returns.
  static void Bake(Geometry& geometry, const OcclusionSettings& settings = {}, const Geometry* others = nullptr);
};

}  // namespace engine
