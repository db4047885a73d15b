#pragma once
// The pictures on the menu's map cards: a city skyline at dusk, desert dunes with palms, a dockyard
// of containers and cranes, snowy peaks with pines. Painted once at menu build, seeded, no files.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Sprite.h"

namespace content {

class MapCardArt {
 public:
  MapCardArt() = delete;
  /// Card width and height in texels (the card's size on the 1280×720 canvas).
  static constexpr int Width = 248, Height = 308;
  /// One picture per map in theme order (city, desert, dockyard, snow), registered as textures.
  static std::vector<engine::Sprite> Paint(engine::Engine& e);
};

}  // namespace content
