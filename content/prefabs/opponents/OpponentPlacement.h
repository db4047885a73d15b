#pragma once
// Places soldiers and zombies in a level (for the level builders): the template at a point and
// heading under the level root, with its patrol route set before it starts.
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace Warden {
class EnemyBehaviour;
class ZombieBehaviour;
}  // namespace Warden

namespace content {

class OpponentPlacement {
 public:
  OpponentPlacement() = delete;
  /// One stop of a route: where (world) and how long to wait there (s).
  struct Stop {
    engine::Vector3 position{0};
    float wait = 0;
  };
  /// A soldier from `path` ("_Enemies/Rifleman" …) at `position` turned `yaw` degrees under `level`;
  /// null (with the error logged) for an unknown template.
  static Warden::EnemyBehaviour* Soldier(engine::Engine& engine, std::string_view path, engine::Transform* level,
                                         const engine::Vector3& position, float yaw, const std::vector<Stop>& route);
  /// A zombie ("_Zombies/Zombie") placed the same way.
  static Warden::ZombieBehaviour* Zombie(engine::Engine& engine, engine::Transform* level,
                                         const engine::Vector3& position, float yaw, const std::vector<Stop>& route);

 private:
  /// Builds the template with its behaviours asleep, so `configure` runs before they start.
  template <class T, class F>
  static T* Place(engine::Engine& engine, std::string_view path, engine::Transform* level,
                  const engine::Vector3& position, float yaw, F configure);
  /// A marker object for each stop under `level`.
  static std::vector<engine::Transform*> Markers(engine::Engine& engine, engine::Transform* level,
                                                 const std::vector<Stop>& route);
};

}  // namespace content
