/*
 * Adds transitions and clip events to a state, keeping the events sorted as they arrive.
 */
#include "engine/anim/AnimatorState.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

AnimatorStateTransition& AnimatorState::AddTransition(std::string destination) {
  Transitions.emplace_back();
  Transitions.back().DestinationState = std::move(destination);
  return Transitions.back();
}

AnimatorState& AnimatorState::AddEvent(float normalizedTime, std::string hook) {
  if (!(normalizedTime >= 0 && normalizedTime <= 1)) {
    Log::Warning("Animator", "State '" + Name + "': event '" + hook + "' lies outside the clip; clamped to 0..1");
    // NaN fails the range test above and the comparison here, so it ends up at 0.
    normalizedTime = normalizedTime > 1 ? 1.0f : 0.0f;
  }
  // Kept in time order so one pass fires them in the order they play.
  auto at = std::upper_bound(Events.begin(), Events.end(), normalizedTime,
                             [](float t, const AnimationEvent& e) { return t < e.NormalizedTime; });
  // The insertion point lies after equal times, so events sharing a time keep the order they were
  // added: a new 0.5 among 0.2, 0.5, 0.8 goes in at index 2.
  Events.insert(at, {normalizedTime, std::move(hook)});
  return *this;
}

}  // namespace engine
