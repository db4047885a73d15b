#pragma once
// A path across the navigation mesh as the straight-line corners an agent walks through.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class NavMeshPathStatus {
  Complete,  ///< ends at the requested point
  Partial,   ///< ends at the reachable point closest to it
  Invalid,   ///< no path
};

struct NavMeshPath {
  std::vector<Vector3> Corners;  ///< start, turning points, end (world)
  NavMeshPathStatus Status = NavMeshPathStatus::Invalid;

  /// Sum of the corner-to-corner distances (m).
  float Length() const;
};

}  // namespace engine
