#pragma once
// A flat outline pushed into a slab: walls with door and window openings, signs, kerbs, floor plates.
#include <string>

#include "engine/procedural/Geometry.h"
#include "engine/procedural/PolygonTriangulator.h"

namespace engine {

struct ExtrusionSettings {
  /// The outline in the x-y plane (x right, y up), either direction round.
  Outline Outer;
  /// Openings through the slab, each inside Outer and apart from the others (a door that reaches
  /// the ground is a notch in Outer instead).
  std::vector<Outline> Holes;
  /// Thickness along z in world units; the slab runs from -Depth/2 to +Depth/2.
  float Depth = 0.2f;
  /// World units per texture repeat on the faces and the sides.
  float UnitsPerTile = 1.0f;
};

class Extrusion {
 public:
  /// A closed slab with flat faces front and back and hard-edged sides round the outline and
  /// inside each hole. An outline that cannot be cut gives an empty geometry and an error that
  /// names the fault, logged and, when asked, returned in `error`.
  static Geometry Build(const ExtrusionSettings& settings, std::string* error = nullptr);
};

}  // namespace engine
