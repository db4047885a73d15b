#pragma once
// A place near the bot that the soldiers shooting at it cannot see: a block of the level stands
// between each of their eyes and the bot's body there.
#include <optional>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"

namespace engine {
class NavMesh;
class PhysicsWorld;
}  // namespace engine

namespace Warden {

class BotCover {
 public:
  /// Distances from the bot at which places are tried, nearest first, metres.
  static constexpr float Radii[] = {2.5f, 4, 6, 8};
  /// Places tried on each of those circles.
  static constexpr int Directions = 16;
  /// Heights above the feet that must be out of sight: where soldiers look and where they aim, metres.
  static constexpr float LowHeight = 1.0f, HighHeight = 1.5f;

  /// `blocks`: the layers that stop sight; `mesh` may be null (any place then counts as walkable).
  BotCover(engine::PhysicsWorld& world, const engine::NavMesh* mesh, engine::LayerMask blocks)
      : _world(world), _mesh(mesh), _blocks(blocks) {}

  /// A walkable place around `at` hidden from every eye in `eyes`: on the nearest circle that has
  /// one, the one farthest from the eyes; none when nothing near hides the bot.
  std::optional<engine::Vector3> Find(const engine::Vector3& at, const std::vector<engine::Vector3>& eyes) const;
  /// Whether a body standing at `feet` is hidden from `eye`.
  bool Hidden(const engine::Vector3& eye, const engine::Vector3& feet) const;

 private:
  engine::PhysicsWorld& _world;
  const engine::NavMesh* _mesh;
  engine::LayerMask _blocks;
};

}  // namespace Warden
