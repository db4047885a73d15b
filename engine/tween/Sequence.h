#pragma once
// Handle of a sequence: a timeline of tweens, intervals, callbacks and nested sequences.
// Elements may be added until the sequence first plays; a tween added to it is owned by it.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public TweenControls<Sequence> {
 public:
  /// A null handle: names no sequence.
  Sequence() = default;
  Sequence(TweenSystem* system, TweenRef ref) : TweenControls(system, ref) {}
  /// The same sequence as a plain tween handle.
  operator Tween() const { return Tween(_system, _ref); }

  /// Adds `tween` (or a sequence) after everything added so far.
  Sequence& Append(const Tween& tween);
  /// Adds an empty stretch of `seconds`.
  Sequence& AppendInterval(float seconds);
  /// Adds a call at the current end.
  Sequence& AppendCallback(std::function<void()> callback);
  /// Adds a call at the very start, before any other element there.
  Sequence& PrependCallback(std::function<void()> callback);
  /// Places `tween` to start at `atSeconds`, overlapping whatever is there.
  Sequence& Insert(float atSeconds, const Tween& tween);
  /// Places a call at `atSeconds`.
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
};

}  // namespace engine
