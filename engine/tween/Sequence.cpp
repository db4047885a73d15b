/*
 * Passes timeline edits on to the tween system, which holds the elements, and returns the same
 * handle so calls can be chained; a null handle skips the edit.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenSystem.h"

namespace engine {

Sequence& Sequence::Append(const Tween& tween) {
  if (_system) _system->Add(_ref, 0, tween.Slot(), true);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (_system) _system->AppendInterval(_ref, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // The node is looked up here because the callback's time is the sequence's present Duration; a
  // later Append then starts at that same time.
  if (TweenNode* n = _system ? _system->Find(_ref) : nullptr)
    _system->AddCallback(_ref, n->Duration, std::move(callback), false);
  return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
  if (_system) _system->AddCallback(_ref, 0, std::move(callback), true);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (_system) _system->Add(_ref, atSeconds, tween.Slot(), false);
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (_system) _system->AddCallback(_ref, atSeconds, std::move(callback), false);
  return *this;
}

}  // namespace engine
