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
  std::uint32_t Generation = 1;
  bool InUse = false;
  bool Killed = false;
  bool Paused = false;
  bool DelayDone = false;
  bool Touched = false;        ///< applied at least once (start value captured)
  bool CompleteFired = false;  ///< as a child: its completion ran in this pass of the parent
  bool Independent = false;
  TweenRef Parent;  ///< owning sequence; Generation 0 at top level
  TweenId Id;
  const Object* Target = nullptr;
  std::weak_ptr<const char> TargetLife;
  Ease EaseType = Ease::Linear;
  float EaseParameter = NAN;
  float Delay = 0;
  float DelayElapsed = 0;
  float Duration = 0;  ///< one loop
  int Loops = 1;
  LoopType Loop = LoopType::Restart;
  float Elapsed = 0;  ///< after the delay, across loops
  std::function<void()> OnComplete;
  std::function<void()> OnKill;
  std::unique_ptr<TweenValue> Value;      ///< tweens only
  std::vector<SequenceElement> Elements;  ///< sequences only
  float LastMapped = -1;                  ///< sequences: last rendered time within the loop, −1 before the loop began
  int LastLoop = 0;

  bool HasTarget() const { return Target != nullptr; }
  bool TargetGone() const { return Target && TargetLife.expired(); }
  bool IsChild() const { return Parent.Generation != 0; }
};

}  // namespace engine
