#pragma once
// Holds frames to the target frame rate by sleeping out what is left of each frame's budget.
namespace engine {

class FrameLimiter {
 public:
  /// Seconds still to wait after a frame that took `elapsedSeconds`, at `targetFps` (≤ 0: no limit).
  static double RemainingSeconds(int targetFps, double elapsedSeconds);
  /// Sleeps out RemainingSeconds.
  static void Wait(int targetFps, double elapsedSeconds);
};

}  // namespace engine
