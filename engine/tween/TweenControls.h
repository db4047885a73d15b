#pragma once
// Controls shared by tween and sequence handles. A handle is a weak name of its tween:
// every call on a killed (or never made) tween does nothing and the queries answer false/0.
#include <cmath>
#include <functional>
#include <string>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenRef.h"

namespace engine {

class Object;
class TweenSystem;

/// How a tween with several loops starts each new loop.
enum class LoopType {
  Restart,  ///< jumps back to the start value
  Yoyo,     ///< plays backwards every other loop
};

template <class Self>
class TweenControls {
 public:
  /// The curve; `parameter` tunes Back (overshoot) and Flash (flash count), NaN for the default.
  Self& SetEase(Ease ease, float parameter = NAN);
  /// Seconds waited before the first loop starts.
  Self& SetDelay(float seconds);
  /// Number of loops, −1 (or any negative) for endless; 0 plays once.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart);
  Self& SetId(TweenId id);
  /// The object this tween works on: when it is destroyed the tween dies quietly (no callbacks).
  Self& SetTarget(const Object* target);
  /// true: advanced by real (unscaled) time, so it plays while the time scale is 0.
  Self& SetUpdate(bool independentOfTimeScale);
  /// Called once when the last loop ends, or when killed with completion.
  Self& OnComplete(std::function<void()> callback);
  /// Called once when the tween dies for any reason other than its target's destruction.
  Self& OnKill(std::function<void()> callback);

  /// Stops advancing until Play.
  void Pause();
  /// Advances again after Pause.
  void Play();
  /// Kills it; with `complete` it first jumps to its end values and runs its callbacks.
  void Kill(bool complete = false);
  /// Jumps to the end, runs the completion callback and kills it.
  void Complete() { Kill(true); }

  /// Alive (not yet finished or killed).
  bool IsActive() const;
  /// Alive and not paused.
  bool IsPlaying() const;
  bool HasId(const TweenId& id) const;
  /// Seconds of one loop, or of all loops (−1 when endless); delay excluded.
  float Duration(bool includeLoops = true) const;
  /// Seconds played after the delay, across loops.
  float Elapsed() const;

  /// The system that made it (null for a null handle).
  TweenSystem* System() const { return _system; }
  /// The slot it names.
  TweenRef Slot() const { return _ref; }
  /// Both name the same tween.
  friend bool operator==(const TweenControls& a, const TweenControls& b) {
    return a._system == b._system && a._ref == b._ref;
  }

 protected:
  TweenControls() = default;
  TweenControls(TweenSystem* system, TweenRef ref) : _system(system), _ref(ref) {}
  Self& Me() { return static_cast<Self&>(*this); }

  TweenSystem* _system = nullptr;
  TweenRef _ref;
};

}  // namespace engine
