#pragma once
// An enemy soldier's patrol route, visited in order, cyclically.
#include <vector>

#include "game/opponents/WaypointBase.h"

namespace Warden {

class EnemyPatrollingSettings {
 public:
  /// The route; empty for a soldier that stands.
  std::vector<WaypointBase> Waypoints;
};

}  // namespace Warden
