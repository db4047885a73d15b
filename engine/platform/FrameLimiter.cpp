/*
 * Turns a target frame rate into a sleep for the unused part of a frame.
 */
#include "engine/platform/FrameLimiter.h"

#include <chrono>
#include <thread>

namespace engine {

double FrameLimiter::RemainingSeconds(int targetFps, double elapsedSeconds) {
  if (targetFps <= 0) return 0;
  // At 50 fps, a frame of 0.015 s leaves 0.005 s.
  const double left = 1.0 / targetFps - elapsedSeconds;
  return left > 0 ? left : 0;
}

void FrameLimiter::Wait(int targetFps, double elapsedSeconds) {
  const double left = RemainingSeconds(targetFps, elapsedSeconds);
  if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

}  // namespace engine
