#pragma once
// One layer of a controller: its states, its any-state transitions and what it may override.
#include <bitset>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorState.h"
#include "engine/anim/HumanBone.h"

namespace engine {

class AnimatorControllerLayer {
 public:
  std::string Name;
  /// Starting weight of a layer above the base (the base layer always counts fully).
  float DefaultWeight = 1;
  /// Bones this layer poses (all by default); see UpperBodyMask.
  std::bitset<HumanBoneCount> Mask = std::bitset<HumanBoneCount>().set();
  /// Entered when the animator starts; the first state added unless set.
  std::string DefaultState;
  /// Checked before the current state's own transitions.
  std::vector<AnimatorStateTransition> AnyStateTransitions;

  /// Adds a state; the reference stays valid as more are added.
  AnimatorState& AddState(std::string name, float lengthSeconds, bool loop = false);
  /// Adds a transition from any state to `destination`.
  AnimatorStateTransition& AddAnyStateTransition(std::string destination);
  /// The state of that name, or null.
  const AnimatorState* FindState(std::string_view name) const;
  /// In the order added.
  const std::deque<AnimatorState>& States() const { return _states; }

  /// Spine, chest, neck, head and both arms.
  static std::bitset<HumanBoneCount> UpperBodyMask();

 private:
  std::deque<AnimatorState> _states;
};

}  // namespace engine
