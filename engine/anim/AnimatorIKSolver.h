#pragma once
// Analytic inverse kinematics for a two-bone limb and a look-at turn.
#include "engine/core/Math.h"

namespace engine {

class Transform;

class AnimatorIKSolver {
 public:
  /// Bends `upper` and `middle` so `end` reaches toward `target` by `weight` (0..1); out of reach the
  /// limb stretches straight toward it. The bend keeps its current plane.
  static void SolveTwoBone(Transform& upper, Transform& middle, Transform& end, const Vector3& target, float weight);
  /// Turns `bone` so its forward points toward `target`, by `weight` (0..1).
  static void TurnToward(Transform& bone, const Vector3& target, float weight);
};

}  // namespace engine
