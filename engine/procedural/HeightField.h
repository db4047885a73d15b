#pragma once
// Ground and ground-like shapes from a height function over a grid: terrain patches, dunes, snow banks.
#include <functional>

#include "engine/procedural/Geometry.h"

namespace engine {

struct HeightFieldSettings {
  /// Extent along x and z in world units, centred on the origin.
  Vector2 Size{10, 10};
  /// Grid cells along x and z (each ≥ 1).
  int CellsX = 16, CellsZ = 16;
  /// Height in world units at a local (x, z); null is flat.
  std::function<float(float x, float z)> Height;
  /// World units per texture repeat (coordinates follow x and z).
  float UnitsPerTile = 1.0f;
};

class HeightField {
 public:
  /// The open surface facing up, smooth-shaded; cells are split along the diagonal that follows
  /// the ground best, so ridges do not zig-zag.
  static Geometry Build(const HeightFieldSettings& settings);
};

}  // namespace engine
