#pragma once
// The enemy soldier's animator controller: standing aim, run, side steps and the death fall,
// driven by the floats "Forward" and "Strafe" and the trigger "Die".
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace content {

class EnemyAnimator {
 public:
  EnemyAnimator() = delete;
  /// The controller every enemy soldier shares (built once).
  static std::shared_ptr<const engine::AnimatorController> Controller();
};

}  // namespace content
