#pragma once
// One state of a controller layer: a clip's timing, its events, its pose and its way out.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorPose.h"
#include "engine/anim/AnimatorStateTransition.h"

namespace engine {

class AnimatorState {
 public:
  /// Writes the figure's pose at a normalized time (0..1 within the clip).
  using PoseFunction = std::function<void(float normalizedTime, AnimatorPose& pose)>;

  std::string Name;
  float Length = 1;   ///< clip length (s)
  bool Loop = false;  ///< wraps at the end; otherwise holds the last pose as time runs on
  float Speed = 1;    ///< playback rate
  /// Float parameter multiplying Speed; empty for none.
  std::string SpeedParameter;
  PoseFunction Pose;  ///< optional procedural pose
  std::vector<AnimationEvent> Events;
  /// Checked in order; the first that holds is taken.
  std::vector<AnimatorStateTransition> Transitions;

  /// Adds a transition to the state named `destination`; the reference lives as long as this state.
  AnimatorStateTransition& AddTransition(std::string destination);
  /// Adds a clip event at `normalizedTime` (clamped to 0..1); returns this state for chaining.
  AnimatorState& AddEvent(float normalizedTime, std::string hook);
};

}  // namespace engine
