#pragma once
// One stop of the helicopter's route.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Warden {

struct CheckPoint {
  /// Where to fly; once the route starts it also faces the following stop.
  engine::Ref<engine::Transform> point;
  /// Seconds to fly here from the previous stop.
  float moveTime = 0;
};

}  // namespace Warden
