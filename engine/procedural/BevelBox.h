#pragma once
// Boxes with rounded or chamfered edges: the toolkit's basic block (crates, walls, kerbs, limbs).
#include "engine/procedural/Geometry.h"

namespace engine {

struct BevelBoxSettings {
  /// Full size along x, y, z in world units.
  Vector3 Size{1, 1, 1};
  /// Radius of the rounded edges, in world units; clamped to half the smallest side. 0 is a sharp box.
  float Bevel = 0.05f;
  /// Steps of each face's half of a rounded edge; 1 already reads as round under smooth shading.
  int Segments = 2;
  /// World units per texture repeat on the faces.
  float UnitsPerTile = 1.0f;
};

class BevelBox {
 public:
  /// A closed box centred on the origin; edges smooth-shaded, flat faces with face normals.
  static Geometry Build(const BevelBoxSettings& settings = {});
};

}  // namespace engine
