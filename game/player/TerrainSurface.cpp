#include "game/player/TerrainSurface.h"

#include "engine/core/Engine.h"
#include "engine/render/Terrain.h"

namespace Warden {

const engine::Terrain* TerrainSurface::ActiveTerrain(const engine::Engine& engine) {
  for (const engine::Terrain* terrain : engine.FindObjectsOfType<engine::Terrain>())
    if (terrain->Enabled) return terrain;
  return nullptr;
}

std::vector<float> TerrainSurface::GetTextureMix(const engine::Engine& engine, const engine::Vector3& worldPos) {
  // The terrain truncates to a cell and clamps it to the map, so no point reads outside it.
  const engine::Terrain* terrain = ActiveTerrain(engine);
  return terrain ? terrain->GetTextureWeights(worldPos) : std::vector<float>{};
}

int TerrainSurface::GetTerrainTexture(const engine::Engine& engine, const engine::Vector3& worldPos) {
  const std::vector<float> mix = GetTextureMix(engine, worldPos);
  float best = 0;
  int index = 0;
  for (int i = 0; i < static_cast<int>(mix.size()); ++i) {
    if (mix[i] > best) {
      best = mix[i];
      index = i;
    }
  }
  return index;
}

}  // namespace Warden
