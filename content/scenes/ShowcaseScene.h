#pragma once
// Lineups for pictures of the game's models: the soldiers and zombies side by side, the ten guns
// on a rack, the vehicles on the pad — each in the menu's hangar under its light, built from the
// same templates the missions use.
#include "engine/core/Scene.h"

namespace content {

class ShowcaseScene {
 public:
  enum class Lineup { Characters, Weapons, Vehicles };
  /// The scene's build indices, after the four maps.
  static constexpr int FirstBuildIndex = 5;
  /// Tag of each model's stand (the object placed on the floor that holds the model).
  static constexpr const char* ExhibitTag = "Exhibit";

  ShowcaseScene() = delete;
  static void Build(engine::Scene& scene, Lineup lineup);
};

}  // namespace content
