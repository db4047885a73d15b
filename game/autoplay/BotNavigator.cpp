/*
 * Steer stops at the goal, has Plan renew a missing, old or outdated path, then heads for the
 * first corner not yet reached. Heights are ignored when distances and directions are measured.
 * Plan resets the path and the corner index together, as the index means nothing on another path.
 */
#include "game/autoplay/BotNavigator.h"

#include "engine/nav/NavMesh.h"

namespace Warden {
namespace {

engine::Vector3 Flat(const engine::Vector3& v) { return {v.x, 0, v.z}; }

engine::Vector3 FlatDirection(const engine::Vector3& from, const engine::Vector3& to) {
  const engine::Vector3 d = Flat(to - from);
  const float length = glm::length(d);
  // Nearly coincident points give zero, which avoids dividing by a vanishing length.
  return length > 1e-4f ? d / length : engine::Vector3(0);
}

}  // namespace

void BotNavigator::Plan(const engine::Vector3& from, const engine::Vector3& goal, double now) {
  _plannedGoal = goal;
  _plannedAt = now;
  _next = 1;  // corner 0 is where the bot stands
  _path = engine::NavMeshPath{};
  if (_mesh && _mesh->IsBuilt() && _mesh->CalculatePath(from, goal, _path) &&
      _path.Status != engine::NavMeshPathStatus::Invalid)
    return;
  // Empty corners make HasPath false, so the next Steer short of the goal plans again.
  _path.Corners.clear();
}

engine::Vector3 BotNavigator::Steer(const engine::Vector3& from, const engine::Vector3& goal, double now, float arrive) {
  if (glm::length(Flat(goal - from)) <= arrive) return engine::Vector3(0);
  if (!HasPath() || glm::length(Flat(goal - _plannedGoal)) > GoalDrift || now - _plannedAt > PathLifetime)
    Plan(from, goal, now);
  // Without a mesh (or a way across it) the straight line is the best guess.
  if (!HasPath()) return FlatDirection(from, goal);
  while (_next < _path.Corners.size() && glm::length(Flat(_path.Corners[_next] - from)) < CornerReach) ++_next;
  // The corners can run out early, for example when the goal has moved 1.5 m, too little for a new
  // path.
  if (_next >= _path.Corners.size()) return FlatDirection(from, goal);
  return FlatDirection(from, _path.Corners[_next]);
}

}  // namespace Warden
