/*
 * Steps the engine by a constant frame time without reading a clock; at least one frame runs.
 */
#include "engine/platform/HeadlessDriver.h"

#include "engine/core/Engine.h"

namespace engine {

int HeadlessDriver::Run(Engine& engine, int maxFrames) {
  for (int frame = 0; maxFrames <= 0 || frame < maxFrames; ++frame) {
    engine.Frame(_frameSeconds);
    if (engine.QuitRequested()) break;
  }
  return 0;
}

}  // namespace engine
