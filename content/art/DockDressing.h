#pragma once
// The dockyard round its levels: the quay beyond the far wall with its bollards, gantry cranes
// and a moored ship on moving water; stacked containers, forklifts, oil drums and lamps along the
// field's sides, lit in the night levels; rain round the player (its blocks are DockProps).
#include <vector>

#include "content/scenes/LevelFile.h"
#include "engine/core/GameObject.h"

namespace content {

class DockDressing {
 public:
  DockDressing() = delete;
  /// Dresses the map under `ground`, whose colliders every level's navigation mesh takes in; the
  /// props keep clear of everything the levels place. The lamps' light goes under `nightRoots`.
  static void DressMap(engine::GameObject& ground, const MapLayout& layout,
                       const std::vector<engine::GameObject*>& nightRoots);
};

}  // namespace content
