#pragma once
// What a map's levels are dressed as: each map's own art; plain coloured blocks for a map that has
// none (a level file of a test's own).
#include <vector>

#include "content/scenes/LevelFile.h"
#include "engine/core/GameObject.h"

namespace content {

class MapDressing {
 public:
  MapDressing() = delete;
  /// Dresses the map round its levels under `ground` (see CityDressing::DressMap); `levelRoots`
  /// are the five level roots in order.
  static void DressMap(engine::GameObject& ground, const MapLayout& layout,
                       const std::vector<engine::GameObject*>& levelRoots);
  /// The art of a block of level `level` on `block`, which already has its collider.
  static void DressBlock(engine::GameObject& block, const BlockSettings& settings, const MapLayout& layout, int level);
};

}  // namespace content
