#pragma once
// The soldier's animator controller: locomotion on the base layer, weapon handling above it,
// with clip events on the player's hooks.
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace content {

class SoldierAnimator {
 public:
  SoldierAnimator() = delete;
  /// The controller every player soldier shares (built once).
  static std::shared_ptr<const engine::AnimatorController> Controller();
  /// How far an armed soldier's chest turns right (degrees): the weapon on the chest is held
  /// turned back by as much.
  static constexpr float BladeDegrees = 26;
};

}  // namespace content
