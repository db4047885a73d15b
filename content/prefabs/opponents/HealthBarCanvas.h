#pragma once
// A world-space bar over an opponent's head: a dark back and a filled red front.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace content {

class HealthBarCanvas {
 public:
  HealthBarCanvas() = delete;
  /// The parts a health bar behaviour needs.
  struct Parts {
    engine::GameObject* holder = nullptr;
    engine::Image* fill = nullptr;
  };
  /// Builds the bar under `root`, `height` units above its origin.
  static Parts Build(engine::GameObject& root, float height);
};

}  // namespace content
