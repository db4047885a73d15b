#pragma once
// One wave of soldiers: a template and the points to create it at.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"

namespace Warden {

class GenerationWave {
 public:
  /// The soldier to create (a root carrying EnemyBehaviour).
  const engine::Prefab* enemyTemplate = nullptr;
  /// One soldier at each point's position and rotation.
  std::vector<engine::Ref<engine::Transform>> spawnPoints;
};

}  // namespace Warden
