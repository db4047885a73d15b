#pragma once
// The desert round its levels: dunes rising beyond the fighting ground, palms, rocks and tents
// along its sides, the helicopter pad behind the start (its blocks are DesertProps).
#include "content/scenes/LevelFile.h"
#include "engine/core/GameObject.h"

namespace content {

class DesertDressing {
 public:
  DesertDressing() = delete;
  /// Dresses the map under `ground`, whose colliders every level's navigation mesh takes in; the
  /// props keep clear of everything the levels place.
  static void DressMap(engine::GameObject& ground, const MapLayout& layout);
};

}  // namespace content
