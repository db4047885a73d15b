/*
 * Keeps a list of animators and advances each active one once in the animation phase, on scaled or
 * real time as the animator asks.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace engine {

void AnimatorSystem::Register(Animator* animator) {
  if (std::find(_animators.begin(), _animators.end(), animator) == _animators.end()) _animators.emplace_back(animator);
}

void AnimatorSystem::Unregister(Animator* animator) {
  // Also sweeps out references that have become null.
  std::erase_if(_animators, [animator](const Ref<Animator>& a) { return !a || a.Get() == animator; });
}

void AnimatorSystem::OnPhase(FramePhase phase) {
  if (phase != FramePhase::Animation) return;
  const Time& time = _engine.GetTime();
  // Hooks may enable or disable animators; walk a copy, reusing last frame's storage.
  _walking.assign(_animators.begin(), _animators.end());
  for (const Ref<Animator>& ref : _walking) {
    Animator* a = ref.Get();
    // Tested just before each step, because a hook run by an earlier animator may have destroyed
    // or disabled this one.
    if (a && a->IsActiveAndEnabled()) a->Advance(a->UnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
  }
  _walking.clear();
}

}  // namespace engine
