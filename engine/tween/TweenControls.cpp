/*
 * Implements the controls that tween and sequence handles share. Most of them look the node up
 * through Find on each call and read or write it directly, so a stale handle finds nothing and the
 * call has no effect. Changing loops and killing go through the system instead, because it refuses
 * both for children of a sequence.
 */
#include "engine/tween/TweenControls.h"

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease, float parameter) {
  if (TweenNode* n = _system ? _system->Find(_ref) : nullptr) {
    n->EaseType = ease;
    n->EaseParameter = parameter;
  }
  return Me();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
  // NaN fails the comparison too, so it becomes no delay.
  if (TweenNode* n = _system ? _system->Find(_ref) : nullptr) n->Delay = seconds > 0 ? seconds : 0;
  return Me();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
  if (_system) _system->SetLoops(_ref, loops, type);
  return Me();
}

template <class Self>
Self& TweenControls<Self>::SetId(TweenId id) {
  if (TweenNode* n = _system ? _system->Find(_ref) : nullptr) n->Id = std::move(id);
  return Me();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const Object* target) {
  if (TweenNode* n = _system ? _system->Find(_ref) : nullptr) {
    n->Target = target;
    // The pointer serves only for comparison; the token tells whether the object still lives. A
    // null target gets an empty token, which TargetGone ignores because it checks the pointer
    // first.
    n->TargetLife = target ? target->LifeToken() : std::weak_ptr<const char>();
  }
  return Me();
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(bool independentOfTimeScale) {
  if (TweenNode* n = _system ? _system->Find(_ref) : nullptr) n->Independent = independentOfTimeScale;
  return Me();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
  if (TweenNode* n = _system ? _system->Find(_ref) : nullptr) n->OnComplete = std::move(callback);
  return Me();
}

template <class Self>
Self& TweenControls<Self>::OnKill(std::function<void()> callback) {
  if (TweenNode* n = _system ? _system->Find(_ref) : nullptr) n->OnKill = std::move(callback);
  return Me();
}

template <class Self>
void TweenControls<Self>::Pause() {
  if (TweenNode* n = _system ? _system->Find(_ref) : nullptr) n->Paused = true;
}

template <class Self>
void TweenControls<Self>::Play() {
  if (TweenNode* n = _system ? _system->Find(_ref) : nullptr) n->Paused = false;
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
  if (_system) _system->Kill(_ref, complete);
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
  // Already false inside the tween's own OnKill, since the node is marked killed before that
  // callback runs, but still true inside OnComplete.
  return _system && _system->Find(_ref);
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
  const TweenNode* n = _system ? _system->Find(_ref) : nullptr;
  // Reads the node's own flag only: a child of a paused sequence still counts as playing, and so
  // does a tween waiting out its delay.
  return n && !n->Paused;
}

template <class Self>
bool TweenControls<Self>::HasId(const TweenId& id) const {
  const TweenNode* n = _system ? _system->Find(_ref) : nullptr;
  return n && n->Id.Matches(id);
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
  const TweenNode* n = _system ? _system->Find(_ref) : nullptr;
  if (!n) return 0;
  if (!includeLoops) return n->Duration;
  return n->Loops < 0 ? -1.0f : n->Duration * static_cast<float>(n->Loops);
}

template <class Self>
float TweenControls<Self>::Elapsed() const {
  const TweenNode* n = _system ? _system->Find(_ref) : nullptr;
  return n ? n->Elapsed : 0;
}

// The member bodies are visible only in this source file, so each handle type must be instantiated
// here or its calls fail to link.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

}  // namespace engine
