#pragma once
// The mission HUD as templates the map scenes instantiate at the scene root:
//   "_HUD/HUDCanvas"       health, ammunition, crosshair, hit markers, notices, the radar with
//                          its top-down camera, and the desktop weapon chooser;
//   "_HUD/TouchHUDCanvas"  the same HUD with the touch weapon bar, the four touch-control
//                          groups and the get-in/get-out buttons, for scenes without the
//                          desktop input object.
// Canvas units are a 1280×720 reference matched by height, so everything sits within 480 units
// of the centre horizontally (4:3) and is anchored to its corner to use the width of 19.5:9.
#include <memory>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "game/hud/UiTemplate.h"
#include "game/hud/WeaponIcons.h"

namespace content {

class HudCanvas {
 public:
  HudCanvas() = delete;

  static constexpr std::string_view DesktopPath = "_HUD/HUDCanvas";
  static constexpr std::string_view TouchPath = "_HUD/TouchHUDCanvas";
  /// Name of the radar camera's picture in the engine's textures.
  static constexpr std::string_view MinimapTexture = "Minimap";

  /// Radar icons for the opponents' and pickups' markers (RadarableObject::iconTemplate).
  static Warden::UiTemplate EnemyIcon();
  static Warden::UiTemplate ZombieIcon();
  static Warden::UiTemplate PickupIcon();

  /// Builds the HUD under `root`; `touch` adds the touch controls and the touch weapon bar.
  static void Build(engine::GameObject& root, bool touch);

  /// A flat square texture called `name` (button backgrounds), made once per engine.
  static engine::Sprite FlatSprite(engine::Engine& e, const std::string& name, engine::Color color);
};

}  // namespace content
