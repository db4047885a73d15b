#pragma once
// Counts a coin label up to a target so that it arrives in about a given time at any frame rate.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace Warden {

class CoinCounter {
 public:
  CoinCounter() = delete;
  /// Waits `delay` scaled seconds, then each frame adds target ÷ (duration ÷ frame time) (at
  /// least 1) to the count from `start`, never past `target`, and shows it in `text`; with
  /// `coinSound` it plays CountingCoinSound at every step. It ends showing `target`, so a count
  /// to 0 (a balance spent to nothing, a mission without kills) reads "0", never the old number.
  static engine::Routine Count(const engine::Time& time, int start, int target, float delay, float duration,
                               engine::Ref<engine::Text> text, bool coinSound = false);
  /// One frame of a count: `current` plus target ÷ (duration ÷ frame) (at least 1), never past
  /// `target`, for any values.
  static int Step(int current, int target, float duration, float frame);
};

}  // namespace Warden
