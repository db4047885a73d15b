#pragma once
// A street lamp on its post, solid; at night it glows and lights the ground round it. The city's
// streets and the docks share it.
#include <vector>

#include "engine/core/GameObject.h"

namespace content {

class StreetLamp {
 public:
  StreetLamp() = delete;
  /// A lamp under `parent` at `at` (world), its arm turned `yaw` degrees from +x; its glass and
  /// light go under each of `nightRoots`, so they show only in the night levels.
  static void Place(engine::GameObject& parent, const engine::Vector3& at, float yaw,
                    const std::vector<engine::GameObject*>& nightRoots);
};

}  // namespace content
