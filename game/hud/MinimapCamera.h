#pragma once
// The radar's top-down camera: above the player at its own height, looking straight down,
// turned with the player's heading.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Warden {

class MinimapCamera : public engine::Behaviour {
 public:
  /// The player's transform, found by the "Player" tag at start.
  engine::Ref<engine::Transform> playerPos;

  /// Finds the player.
  void Start() override;
  /// Follows the player after it moved.
  void LateUpdate() override;
};

}  // namespace Warden
