#pragma once
// Moves its object at a constant world velocity, in game time.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace Warden {

class Movement : public engine::Behaviour {
 public:
  /// World units per second along each world axis.
  engine::Vector3 movementVector{0, 0, 0};

  void Update() override;
};

}  // namespace Warden
