#pragma once
// A soldier built from primitives on the animator's bone set (children named after the bones).
#include "content/prefabs/players/SoldierLook.h"
#include "engine/core/GameObject.h"

namespace content {

class SoldierFigure {
 public:
  SoldierFigure() = delete;
  /// Builds the bones and their body parts under `root`, whose origin is between the feet.
  static void Build(engine::GameObject& root, const SoldierLook& look);
};

}  // namespace content
