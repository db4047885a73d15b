#pragma once
// A round tube along a path of points: pipes, rails, cables, hoses, handles, limbs.
#include "engine/procedural/Geometry.h"

namespace engine {

struct TubeSettings {
  /// The centre line, at least two points; consecutive points must differ.
  std::vector<Vector3> Path;
  /// Radius in world units.
  float Radius = 0.05f;
  /// Steps round the tube (≥ 3).
  int Segments = 8;
  /// Flat discs closing both ends, so the tube is a solid.
  bool CapEnds = true;
};

class Tube {
 public:
  /// The tube, its rings turned as little as possible from one point to the next so it does not
  /// twist; u runs once round, v along the path in world units. Fewer than two points give an
  /// empty geometry.
  static Geometry Build(const TubeSettings& settings);
};

}  // namespace engine
