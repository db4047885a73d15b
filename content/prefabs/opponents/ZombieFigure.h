#pragma once
// A zombie: one skinned body on the animator's bone set, grey-green skin and torn clothes.
#include "engine/core/GameObject.h"

namespace content {

class ZombieFigure {
 public:
  ZombieFigure() = delete;
  /// Builds the bones and their body parts under `root`, whose origin is between the feet.
  static void Build(engine::GameObject& root);
};

}  // namespace content
