#pragma once
// Where to walk next on the way to a goal: a path across the navigation mesh, asked again when
// the goal has moved or the path is old, followed corner by corner.
#include "engine/core/Math.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {
class NavMesh;
}

namespace Warden {

class BotNavigator {
 public:
  /// A corner closer than this counts as reached, metres.
  static constexpr float CornerReach = 0.7f;
  /// A goal that moved farther than this since the last path asks for a new one, metres.
  static constexpr float GoalDrift = 2;
  /// A path older than this is asked for again, seconds.
  static constexpr float PathLifetime = 1;

  /// `mesh` may be null or not built: the bot then walks straight at its goal.
  explicit BotNavigator(const engine::NavMesh* mesh) : _mesh(mesh) {}

  /// Unit direction on the ground (y = 0) to walk from `from` toward `goal` at time `now`
  /// (seconds), or zero once within `arrive` metres of the goal.
  engine::Vector3 Steer(const engine::Vector3& from, const engine::Vector3& goal, double now, float arrive = 1);
  /// Forgets the path (a new goal, or the bot got stuck on it).
  void Reset() { _path.Corners.clear(); }
  /// Whether the last path request found a way on the mesh.
  bool HasPath() const { return !_path.Corners.empty(); }

 private:
  void Plan(const engine::Vector3& from, const engine::Vector3& goal, double now);

  const engine::NavMesh* _mesh;
  engine::NavMeshPath _path;
  engine::Vector3 _plannedGoal{0};
  double _plannedAt = -1e9;
  size_t _next = 0;
};

}  // namespace Warden
