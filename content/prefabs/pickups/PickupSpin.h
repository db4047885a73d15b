#pragma once
// The idle animation of pickups: a slow turn about the vertical axis.
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace content {

class PickupSpin {
 public:
  PickupSpin() = delete;
  /// Seconds per full turn.
  static constexpr float TurnTime = 4;
  /// The controller every pickup shares (built once).
  static std::shared_ptr<const engine::AnimatorController> Controller();
};

}  // namespace content
