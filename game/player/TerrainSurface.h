#pragma once
// Texture-layer queries on the scene's active terrain, for surface-dependent effects.
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class Terrain;
}  // namespace engine

namespace Warden {

class TerrainSurface {
 public:
  TerrainSurface() = delete;

  /// The first enabled terrain on an active object, or null.
  static const engine::Terrain* ActiveTerrain(const engine::Engine& engine);
  /// The weights of the weight-map cell under `worldPos`, one per layer in layer order; a point
  /// off the map reads its edge cell. Empty without an active terrain.
  static std::vector<float> GetTextureMix(const engine::Engine& engine, const engine::Vector3& worldPos);
  /// The layer with the strictly greatest weight at `worldPos`: ties keep the lower index, and
  /// all-zero weights (or no active terrain) give 0.
  static int GetTerrainTexture(const engine::Engine& engine, const engine::Vector3& worldPos);
};

}  // namespace Warden
