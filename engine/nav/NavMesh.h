#pragma once
// The scene's navigation mesh (Recast-built, Detour-queried) and the crowd that moves its agents.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;

namespace engine {

class GameObject;
class NavMeshAgent;
struct NavMeshTiles;
class Scene;
class Time;

class NavMesh : public Service {
 public:
  /// Empty until the first Rebuild.
  explicit NavMesh(Scene& scene);
  ~NavMesh() override;

  /// Used by the next Rebuild.
  NavMeshBuildSettings Settings;

  /// Replaces the mesh with one built from `geometry` (with the Settings of now) and places every
  /// enabled agent on it again. The build waits until the mesh is first needed (a query, an
  /// agent's path or placement, the next frame), so a level switched on and off again before then
  /// costs nothing. False, with one warning naming the geometry, when it cannot give a mesh (bad
  /// settings, no geometry, nothing walkable); a build that fails later logs the same warning
  /// then and leaves no mesh (agents stand still).
  bool Rebuild(const NavMeshGeometry& geometry);
  /// Rebuilds from the static, non-trigger colliders under `root` (a level switched on).
  bool Rebuild(const GameObject& root);
  /// Drops the mesh; agents stand still until the next build.
  void Clear();
  /// Whether a mesh is there to walk on (building a waiting one first).
  bool IsBuilt() const;
  /// Polygons of the built mesh (0 when none).
  int PolygonCount() const;

  /// Nearest point on the mesh within `maxDistance` (m) of `point`; false when none.
  bool SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit) const;
  /// Corners of the shortest path between two points, each snapped to the mesh within a small range.
  bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const;

  /// Builds a waiting mesh as the frame begins; advances the crowd after Update (the agents'
  /// destinations of this frame are set by then).
  void OnPhase(FramePhase phase) override;

 private:
  friend class NavMeshAgent;
  struct Request {
    NavMeshGeometry Geometry;
    NavMeshBuildSettings Settings;
  };
  /// Builds the waiting request, if any; const because it only brings about what Rebuild promised.
  void BuildRequested() const;
  void Build(const Request& request);
  /// Sets the Detour mesh up for `tiles` and adds them; false when Detour refuses.
  bool AddTiles(const NavMeshTiles& tiles);
  void Register(NavMeshAgent* agent);
  void Unregister(NavMeshAgent* agent);
  void Step(float dt);
  /// Nearest polygon within the agent placement range; 0 when none.
  unsigned int NearestPoly(const Vector3& point, const Vector3& halfExtents, Vector3& nearest) const;

  Scene& _scene;
  Time& _time;
  std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> _mesh;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> _query;
  std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> _crowd;
  std::vector<Ref<NavMeshAgent>> _agents;
  std::optional<Request> _requested;
};

}  // namespace engine
