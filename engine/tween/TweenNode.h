#pragma once
// The tween system's record of one tween or sequence (one pool slot). Internal to the system.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenControls.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenRef.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class Object;

/// One element of a sequence's timeline: a child tween/sequence or a callback.
struct SequenceElement {
  float Start = 0;                 ///< seconds into the sequence
  float Length = 0;                ///< child's delay plus all its loops; 0 for a callback
  TweenRef Child;                  ///< Generation 0 for a callback
  std::function<void()> Callback;  ///< empty for a child
};

struct TweenNode {
  std::uint32_t Generation = 1;  ///< bumped when the slot is freed, so old handles go stale
  bool InUse = false;            ///< slot handed out
  bool Killed = false;           ///< dead, slot not yet freed
  bool Paused = false;
  bool DelayDone = false;
  bool Touched = false;        ///< applied at least once (start value captured)
  bool CompleteFired = false;  ///< as a child: its completion ran in this pass of the parent
  bool Independent = false;    ///< advanced by unscaled time
  TweenRef Parent;             ///< owning sequence; Generation 0 at top level
  TweenId Id;
  const Object* Target = nullptr;        ///< compared only, never dereferenced
  std::weak_ptr<const char> TargetLife;  ///< the target's life token
  Ease EaseType = Ease::Linear;
  float EaseParameter = NAN;  ///< NaN: the ease's default
  float Delay = 0;            ///< seconds before the first loop
  float DelayElapsed = 0;
  float Duration = 0;  ///< one loop
  int Loops = 1;       ///< −1 endless
  LoopType Loop = LoopType::Restart;
  float Elapsed = 0;  ///< after the delay, across loops
  std::function<void()> OnComplete;
  std::function<void()> OnKill;
  std::unique_ptr<TweenValue> Value;      ///< tweens only
  std::vector<SequenceElement> Elements;  ///< sequences only
  float LastMapped = -1;                  ///< sequences: last rendered time within the loop, −1 before the loop began
  int LastLoop = 0;

  /// It had a target and that object was destroyed.
  bool TargetGone() const { return Target && TargetLife.expired(); }
  /// Played by a sequence rather than by the system.
  bool IsChild() const { return Parent.Generation != 0; }
};

}  // namespace engine
