#pragma once
// Places the helicopter section of a level: the helicopter prefab with its route.
#include <vector>

#include "engine/core/Engine.h"
#include "game/vehicles/Helicopter.h"

namespace content {

class HelicopterRoute {
 public:
  HelicopterRoute() = delete;

  /// One stop: world position and seconds to fly there from the previous stop.
  struct Stop {
    engine::Vector3 position{0};
    float moveTime = 0;
  };

  /// Name of the helicopter's child that riders stand on.
  static constexpr const char* PlatformName = "Platform";
  /// Top of the platform's deck above the platform object, metres.
  static constexpr float DeckTop = 0.1f;

  /// A "_Vehicles/Helicopter" flying `stops` in order, it and its checkpoints under `parent` (a
  /// level root: the flight starts when that level is first active). Whatever should ride along
  /// is made a child of its "Platform" afterwards.
  static Warden::Helicopter* Place(engine::Engine& e, const std::vector<Stop>& stops,
                                   engine::Transform* parent = nullptr);
  /// The platform of a placed helicopter; null (logged) if it has none.
  static engine::Transform* Platform(Warden::Helicopter& helicopter);
};

}  // namespace content
