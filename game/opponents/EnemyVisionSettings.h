#pragma once
// What an enemy soldier sees with.
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Warden {

class EnemyVisionSettings {
 public:
  /// Largest angle between forward and the player that counts as in view, degrees.
  float fov = 80;
  /// The eye: start of the line-of-sight test.
  engine::Ref<engine::Transform> VisionPosition;
  /// Layers the line of sight can hit (the player's and the obstacles').
  engine::LayerMask VisionLayers = engine::LayerMask(1);
};

}  // namespace Warden
