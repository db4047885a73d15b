#pragma once
// The zombie's animator controller: idle sway, walk, run, the looping attack whose strike calls
// the zombie's "OnAttack" hook once per cycle, and the death fall.
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace content {

class ZombieAnimator {
 public:
  ZombieAnimator() = delete;
  /// Seconds of one attack cycle (one strike each).
  static constexpr float AttackCycle = 1.5f;
  /// Where in the cycle the strike lands (normalized): the arms go up slowly for about a second
  /// first, long enough for a player who sees them rise to step back out of reach.
  static constexpr float StrikeTime = 0.65f;
  /// The controller every zombie shares (built once).
  static std::shared_ptr<const engine::AnimatorController> Controller();
};

}  // namespace content
