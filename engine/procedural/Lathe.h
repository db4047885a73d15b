#pragma once
// A profile turned round the Y axis: barrels, posts, lamps, bottles, tyres, domes.
#include "engine/procedural/Geometry.h"

namespace engine {

struct LatheSettings {
  /// The profile, x the distance from the axis (≥ 0) and y the height, drawn with the outside on
  /// its right (bottom to top for a barrel). One that starts and ends on the axis is a closed solid.
  std::vector<Vector2> Profile;
  /// Steps round the axis (≥ 3).
  int Segments = 16;
  /// Profile corners sharper than this (degrees between neighbouring segments) stay hard.
  float CreaseDegrees = 40.0f;
};

class Lathe {
 public:
  /// The surface of revolution; u runs once round, v along the profile's length (0 bottom, 1 top).
  /// Fewer than two profile points give an empty geometry.
  static Geometry Build(const LatheSettings& settings);
};

}  // namespace engine
