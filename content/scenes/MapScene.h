#pragma once
// A mission scene: the map's look and five levels from its level file (blocks, kill volumes,
// opponents, waves, pickups, vehicles, helicopter), the camera rig, the HUD with the vehicle
// buttons, the panels, the ads, the sound manager, the input object and the mission controller.
#include <string>

namespace engine {
class Scene;
}

namespace content {

class MapScene {
 public:
  MapScene() = delete;
  /// Builds theme `theme`'s scene from the level file of `map` ("city" …). A bad level file is
  /// logged and the map is built as bare ground with its five start points at the origin.
  static void Build(engine::Scene& scene, int theme, const std::string& map);
};

}  // namespace content
