#pragma once
// One state of a controller layer: a clip's timing, its events, its pose and its way out.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorPose.h"
#include "engine/anim/AnimatorStateTransition.h"

namespace engine {

class GameObject;

class AnimatorState {
 public:
  /// Writes the figure's pose at a normalized time (0..1 within the clip).
  using PoseFunction = std::function<void(float normalizedTime, AnimatorPose& pose)>;

  /// Animates anything else on the animator's object (a panel sliding, a pickup spinning). It is
  /// called each frame with weight 1 for the playing state, then with the cross-fade weight for the
  /// state fading in, so it should move values toward its own by that weight.
  using AnimateFunction = std::function<void(GameObject& target, float normalizedTime, float weight)>;

  std::string Name;
  float Length = 1;   ///< clip length (s)
  bool Loop = false;  ///< wraps at the end; otherwise holds the last pose as time runs on
  float Speed = 1;    ///< playback rate
  /// Float parameter multiplying Speed; empty for none.
  std::string SpeedParameter;
  PoseFunction Pose;        ///< optional procedural pose
  AnimateFunction Animate;  ///< optional property animation
  std::vector<AnimationEvent> Events;
  /// Checked in order; the first that holds is taken.
  std::vector<AnimatorStateTransition> Transitions;

  /// Adds a transition to the state named `destination`; the reference lives as long as this state.
  AnimatorStateTransition& AddTransition(std::string destination);
  /// Adds a clip event at `normalizedTime` (clamped to 0..1); returns this state for chaining.
  AnimatorState& AddEvent(float normalizedTime, std::string hook);
};

}  // namespace engine
