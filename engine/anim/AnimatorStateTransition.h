#pragma once
// A move from one state (or from any state) to another when its conditions hold.
#include <string>
#include <vector>

#include "engine/anim/AnimatorCondition.h"

namespace engine {

struct AnimatorStateTransition {
  std::string DestinationState;
  /// All must hold; triggers among them are consumed when the transition is taken.
  std::vector<AnimatorCondition> Conditions;
  /// Also wait until the source state reaches ExitTime (normalized; below 1 on a loop: every pass).
  bool HasExitTime = false;
  float ExitTime = 1;
  /// Cross-fade length (s); 0 switches at once.
  float Duration = 0;
  /// For any-state transitions: whether it may restart the state it leads to.
  bool CanTransitionToSelf = false;

  /// Adds a condition; returns this transition for chaining.
  AnimatorStateTransition& When(AnimatorConditionMode mode, std::string parameter, float threshold = 0) {
    Conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
  }
  /// Sets the exit time; returns this transition for chaining.
  AnimatorStateTransition& AtExitTime(float normalizedTime) {
    HasExitTime = true;
    ExitTime = normalizedTime;
    return *this;
  }
  /// Sets the cross-fade length (s); returns this transition for chaining.
  AnimatorStateTransition& Over(float seconds) {
    Duration = seconds;
    return *this;
  }
};

}  // namespace engine
