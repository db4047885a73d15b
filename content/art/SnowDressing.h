#pragma once
// The snowfield round its levels: hills beyond the field, pines, snowy rocks and fences along its
// sides and behind the far wall, a frozen lake and falling snow (its blocks are SnowProps).
#include "content/scenes/LevelFile.h"
#include "engine/core/GameObject.h"

namespace content {

class SnowDressing {
 public:
  SnowDressing() = delete;
  /// Dresses the map under `ground`, whose colliders every level's navigation mesh takes in; the
  /// props keep clear of everything the levels place.
  static void DressMap(engine::GameObject& ground, const MapLayout& layout);
};

}  // namespace content
