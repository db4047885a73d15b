#pragma once
// The routine behind Base::DelayAction: runs an action once after a delay, counted per frame.
// It may be started on any behaviour, which then owns it (it stops with that behaviour).
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace Corvid {

class DelayRoutine {
 public:
  /// The routine: each frame, while the remaining time is at least 0, subtract the frame's
  /// (unscaled if `timeIndependent`) delta and wait; then run `action`. So `action` never runs
  /// in the starting frame, and in scaled time it waits while the time scale is 0.
  static engine::Routine Create(const engine::Time& time, float delay, std::function<void()> action,
                                bool timeIndependent);
  /// Starts the routine on `host`.
  static engine::RoutineHandle StartOn(engine::Behaviour& host, float delay, std::function<void()> action,
                                       bool timeIndependent);
};

}  // namespace Corvid
