#pragma once
// Boulders and stones: a sphere roughened by seeded noise, faceted, with a flat base to sit on.
#include <cstdint>

#include "engine/procedural/Geometry.h"

namespace engine {

struct RockSettings {
  /// Size along x, y, z in world units before roughening.
  Vector3 Size{1, 0.7f, 1};
  /// How far the surface moves in and out, as a fraction of the size (0 is a smooth ellipsoid).
  float Roughness = 0.25f;
  /// Bumps across the rock: higher gives more, smaller facets.
  float Frequency = 1.5f;
  /// Triangles: 20 × 4^n.
  int Subdivisions = 2;
  /// Fraction of the height cut off flat at the bottom (0 keeps it round).
  float FlatBase = 0.2f;
  /// Faceted (true, the low-poly look) or smooth shading.
  bool Faceted = true;
  /// One seed, one rock: the same seed gives the same shape.
  std::uint32_t Seed = 1;
};

class Rock {
 public:
  /// A closed rock centred on the origin, its flat base (if any) lowest.
  static Geometry Build(const RockSettings& settings = {});
};

}  // namespace engine
