#pragma once
// Weather that falls round the player wherever they go: the emitter rides the camera rig, and
// its flakes or drops, once let go, fall in the world.
#include "engine/core/Engine.h"
#include "engine/render/ParticleSettings.h"

namespace content {

class ArtWeather {
 public:
  ArtWeather() = delete;
  /// Emits `settings` from above and ahead of the third-person camera; nothing without one.
  static void Fall(engine::Engine& e, const engine::ParticleSettings& settings);
};

}  // namespace content
