#pragma once
// A heap that rises out of the ground and falls back to it at its rim: dunes, snow banks, spoil heaps.
#include <cstdint>

#include "engine/procedural/Geometry.h"

namespace engine {

struct MoundSettings {
  /// Footprint along x and z in world units, centred on the origin; the rim is the ellipse inside it.
  Vector2 Size{8, 4};
  /// Crest height in world units.
  float Height = 1.0f;
  /// Moves the crest along +x, -1..1: a dune's long windward slope and steep lee side.
  float Lean = 0.0f;
  /// Unevenness as a fraction of the height.
  float Roughness = 0.15f;
  /// Grid cells along x and z.
  int CellsX = 24, CellsZ = 12;
  /// World units per texture repeat.
  float UnitsPerTile = 2.0f;
  /// One seed, one mound.
  std::uint32_t Seed = 1;
};

class Mound {
 public:
  /// The mound's upper surface, smooth-shaded; height 0 at and beyond the rim, so it meets flat ground.
  static Geometry Build(const MoundSettings& settings = {});
};

}  // namespace engine
