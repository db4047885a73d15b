#pragma once
// The city round its levels: asphalt streets with lane markings and zebra crossings, raised
// pavements with kerbs, street lamps, benches, bins and traffic lights, and a skyline of buildings
// beyond the levels' edge; and what each level block becomes (a building, a prop, a brick wall).
#include <vector>

#include "content/scenes/LevelFile.h"
#include "engine/core/GameObject.h"

namespace content {

class CityDressing {
 public:
  CityDressing() = delete;
  /// Dresses the map under `ground`, whose colliders every level's navigation mesh takes in.
  /// Furniture keeps clear of every level's blocks, start, opponents, pickups and vehicles. The
  /// lamps' light and the skyline's lit windows go under the roots of the night levels.
  static void DressMap(engine::GameObject& ground, const MapLayout& layout,
                       const std::vector<engine::GameObject*>& nightRoots);
  /// The art of `block` (the object already has its collider).
  static void DressBlock(engine::GameObject& block, const BlockSettings& settings, bool night);
};

}  // namespace content
