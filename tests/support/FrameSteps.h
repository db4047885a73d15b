#pragma once
// Steps a headless engine by whole frames, the way every scene test advances time.
#include "engine/core/Engine.h"

namespace engine::test {

/// Runs `frames` frames of `dt` seconds each.
inline void StepFrames(Engine& engine, int frames, float dt) {
  for (int i = 0; i < frames; ++i) engine.Frame(dt);
}

/// Runs as many frames of `dt` as come nearest to `seconds`.
inline void StepSeconds(Engine& engine, float seconds, float dt) {
  StepFrames(engine, static_cast<int>(seconds / dt + 0.5f), dt);
}

}  // namespace engine::test
