#pragma once
// The light of one level: when its level root is switched on it sets the scene's sky, fog,
// ambient and grade and the sun, so a night level darkens the map it shares with day levels.
#include "content/scenes/LevelFile.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Light;
class RenderSettings;
}  // namespace engine

namespace content {

class LevelLight : public engine::Behaviour {
 public:
  MapLight light;

  /// Writes `light` into `settings` and onto `sun` (its colour, strength and direction; at night
  /// the moon sits where the light comes from).
  static void Apply(const MapLight& light, engine::RenderSettings& settings, engine::Light& sun);

  void OnEnable() override;
};

}  // namespace content
