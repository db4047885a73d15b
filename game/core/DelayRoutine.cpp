/*
 * Counts a delay down frame by frame in a coroutine, then runs the action; StartOn feeds it the
 * host's own clock.
 */
#include "game/core/DelayRoutine.h"

namespace Corvid {

engine::Routine DelayRoutine::Create(const engine::Time& time, float delay, std::function<void()> action,
                                     bool timeIndependent) {
  float remaining = delay;
  // A delay of 0 still enters the loop and waits a frame; a negative one skips it.
  while (remaining >= 0) {
    remaining -= timeIndependent ? time.UnscaledDeltaTime() : time.DeltaTime();
    co_await engine::NextFrame{};
  }
  if (action) action();
}

engine::RoutineHandle DelayRoutine::StartOn(engine::Behaviour& host, float delay, std::function<void()> action,
                                            bool timeIndependent) {
  return host.StartRoutine(Create(host.GetTime(), delay, std::move(action), timeIndependent));
}

}  // namespace Corvid
