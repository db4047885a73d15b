#pragma once
// Runs the engine with no window, no GL and no audio device, at a fixed frame time.
#include "engine/platform/Driver.h"

namespace engine {

class HeadlessDriver : public Driver {
 public:
  /// `frameSeconds` is the frame time every frame reports (default 1/60 s).
  explicit HeadlessDriver(float frameSeconds = 1.0f / 60.0f) : _frameSeconds(frameSeconds) {}
  int Run(Engine& engine, int maxFrames) override;

 private:
  float _frameSeconds;
};

}  // namespace engine
