#pragma once
// The menu's landing screen; for now only the first-launch flag the mission controller reads.

namespace Warden {

class LandingScreen {
 public:
  /// Set in the process that went through the first launch; the city hint panel clears it.
  static inline bool isFirstTimeTutCheck = false;
};

}  // namespace Warden
