#pragma once
// One stop of a patrol route.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Warden {

class WaypointBase {
 public:
  /// Where to walk.
  engine::Ref<engine::Transform> Destination;
  /// Seconds to stand there before walking on.
  float WaitTime = 0;
};

}  // namespace Warden
