#pragma once
// Result of a nearest-point query on the navigation mesh.
#include "engine/core/Math.h"

namespace engine {

struct NavMeshHit {
  Vector3 Position{0};  ///< the point on the mesh (world)
  float Distance = 0;   ///< from the query point to Position (m)
  bool Hit = false;     ///< whether a point was found
};

}  // namespace engine
