#pragma once
// An evenly tessellated sphere: the starting shape of rocks, bushes and blobs.
#include "engine/procedural/Geometry.h"

namespace engine {

class Icosphere {
 public:
  /// A closed sphere of `radius` centred on the origin: an icosahedron split `subdivisions` times
  /// (20 × 4^n triangles), its points pushed onto the sphere, smooth-shaded, coordinates projected by box.
  static Geometry Build(float radius = 0.5f, int subdivisions = 2);
};

}  // namespace engine
