#pragma once
// The market square of the city's first mission: stone paving between the cross streets west of
// the avenue, a fountain, and market stalls under striped awnings round it. It belongs to that
// level alone, so it goes under its root and keeps clear of what that level places.
#include "content/scenes/LevelFile.h"
#include "engine/core/GameObject.h"

namespace content {

class CityMarket {
 public:
  CityMarket() = delete;
  /// Builds the square under `levelRoot`, whose colliders its navigation mesh takes in.
  static void Place(engine::GameObject& levelRoot, const LevelSettings& level);
};

}  // namespace content
