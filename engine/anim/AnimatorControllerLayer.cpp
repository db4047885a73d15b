/*
 * Fills a layer with states and any-state transitions, and finds states by name. Transitions hold
 * their destination as text, so the state they lead to may be added later.
 */
#include "engine/anim/AnimatorControllerLayer.h"

#include "engine/core/Log.h"

namespace engine {

AnimatorState& AnimatorControllerLayer::AddState(std::string name, float lengthSeconds, bool loop) {
  // The state is added even after this warning; FindState scans in order and goes on returning the
  // earlier one.
  if (FindState(name)) Log::Warning("Animator", "Layer '" + Name + "' already has a state '" + name + "'");
  // The negated test also catches NaN, which a plain "<= 0" would let through.
  if (!(lengthSeconds > 0)) {
    Log::Warning("Animator", "State '" + name + "': clip length must be positive; using 1 s");
    lengthSeconds = 1;
  }
  // Copied before the move below empties the name.
  if (DefaultState.empty()) DefaultState = name;
  AnimatorState& s = _states.emplace_back();
  s.Name = std::move(name);
  s.Length = lengthSeconds;
  s.Loop = loop;
  return s;
}

AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string destination) {
  // The returned reference points into a vector, so finish setting it up before adding another,
  // which may move the elements.
  AnyStateTransitions.emplace_back();
  AnyStateTransitions.back().DestinationState = std::move(destination);
  return AnyStateTransitions.back();
}

const AnimatorState* AnimatorControllerLayer::FindState(std::string_view name) const {
  for (const AnimatorState& s : _states)
    if (s.Name == name) return &s;
  return nullptr;
}

std::bitset<HumanBoneCount> AnimatorControllerLayer::UpperBodyMask() {
  std::bitset<HumanBoneCount> m;
  for (HumanBone b : {HumanBone::Spine, HumanBone::Chest, HumanBone::Neck, HumanBone::Head, HumanBone::LeftUpperArm,
                      HumanBone::LeftLowerArm, HumanBone::LeftHand, HumanBone::RightUpperArm, HumanBone::RightLowerArm,
                      HumanBone::RightHand})
    m.set(static_cast<int>(b));
  return m;
}

}  // namespace engine
