/*
 * Holds a scene's Detour navigation mesh together with the query and crowd objects that work on
 * it, and answers point and path questions. Rebuild only checks and stores a request; the costly
 * build runs at the next frame's start, the next step or the first query, whichever comes first.
 * The three Detour objects exist together or not at all, so a null check on one stands for the
 * others. Registered agents outlast a rebuild: they leave the old crowd and are placed again on
 * the new mesh.
 */
#include "engine/nav/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshColliderGatherer.h"

namespace engine {

namespace {
constexpr int kMaxQueryNodes = 4096;
// Bounds both the polygons and the corners of one path; the buffers for them live on the stack.
constexpr int kMaxPathPolys = 512;
// Range CalculatePath snaps its end points within.
const float kPathSnap[3] = {2.0f, 4.0f, 2.0f};

void WarnNotBuilt(const NavMeshGeometry& geometry, const std::string& reason) {
  Log::Warning("NavMesh", "Navigation mesh for '" + geometry.Name + "' could not be built: " + reason);
}
}  // namespace

NavMesh::NavMesh(Scene& scene)
    : _scene(scene),
      _time(scene.GetEngine().GetTime()),
      _mesh(nullptr, dtFreeNavMesh),
      _query(nullptr, dtFreeNavMeshQuery),
      _crowd(nullptr, dtFreeCrowd) {}

// Agents can outlive the mesh, so their back pointer and crowd index are reset here rather than
// left dangling.
NavMesh::~NavMesh() {
  for (auto& a : _agents)
    if (a) a->_navMesh = nullptr, a->_crowdIndex = -1;
}

// Agents leave while the crowd still exists, and the crowd and query go before the mesh they point
// into. The agents stay registered, so a later build can place them again.
void NavMesh::Clear() {
  _requested.reset();
  for (auto& a : _agents)
    if (a) a->Leave();
  _crowd.reset();
  _query.reset();
  _mesh.reset();
}

// True means the request was accepted, not that a mesh exists; the build itself can still fail
// later. The old mesh is gone in either case, even when the check refuses the geometry.
bool NavMesh::Rebuild(const NavMeshGeometry& geometry) {
  Clear();
  if (std::string error = NavMeshBuilder::Check(geometry, Settings); !error.empty()) {
    WarnNotBuilt(geometry, error);
    return false;
  }
  _requested = Request{geometry, Settings};
  return true;
}

bool NavMesh::IsBuilt() const {
  BuildRequested();
  return _mesh != nullptr;
}

// Const because queries trigger it. The request is taken out before Build runs, so a query made
// while agents are being placed finds nothing pending and does not start a second build, and a
// failed build is not retried.
void NavMesh::BuildRequested() const {
  if (!_requested) return;
  auto* self = const_cast<NavMesh*>(this);
  const Request request = std::move(*self->_requested);
  self->_requested.reset();
  self->Build(request);
}

void NavMesh::Build(const Request& request) {
  const NavMeshGeometry& geometry = request.Geometry;
  NavMeshTiles tiles;
  std::string error;
  if (!NavMeshBuilder::Build(geometry, request.Settings, tiles, error)) {
    WarnNotBuilt(geometry, error);
    return;
  }
  _mesh.reset(dtAllocNavMesh());
  _query.reset(dtAllocNavMeshQuery());
  _crowd.reset(dtAllocCrowd());
  // Radius 0.5 allows crowd agents up to 1.0; a radius of 0 is raised to 0.1 and allows 0.2.
  const float maxRadius = std::max(request.Settings.AgentRadius, 0.1f) * 2.0f;
  // The order matters: AddTiles initialises the mesh that the query and the crowd are then bound
  // to.
  if (!AddTiles(tiles) || dtStatusFailed(_query->init(_mesh.get(), kMaxQueryNodes)) ||
      !_crowd->init(request.Settings.MaxAgents, maxRadius, _mesh.get())) {
    WarnNotBuilt(geometry, "Detour refused the tiles");
    _crowd.reset();
    _query.reset();
    _mesh.reset();
    return;
  }
  for (auto& a : _agents)
    if (a) {
      // Read before Place, so the path is planned again whatever placing does to the flag.
      const bool hadPath = a->_hasPath;
      a->_placementPending = false;
      a->Place(a->transform()->Position());
      if (hadPath) a->PlanPath(a->_destination);
    }
}

bool NavMesh::AddTiles(const NavMeshTiles& tiles) {
  // Detour's 32-bit polygon references share 22 bits between the tile and the polygon in it.
  const int tileBits = std::min(static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(tiles.TileCount)))), 14);
  // For 100 tiles the next power of two is 128, so 7 bits go to the tile and 15 remain: 128 tiles
  // of up to 32768 polygons each. The cap of 14 bits keeps at least 8 for polygons, which is 256
  // per tile.
  dtNavMeshParams params{};
  dtVcopy(params.orig, tiles.Origin);
  params.tileWidth = params.tileHeight = tiles.TileSize;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << (22 - tileBits);
  if (dtStatusFailed(_mesh->init(&params))) return false;
  for (const NavMeshTiles::Tile& tile : tiles.Tiles) {
    // Detour frees a tile with dtFree, so it must own a dtAlloc copy.
    auto* data = static_cast<unsigned char*>(dtAlloc(tile.Data.size(), DT_ALLOC_PERM));
    std::memcpy(data, tile.Data.data(), tile.Data.size());
    if (dtStatusFailed(_mesh->addTile(data, static_cast<int>(tile.Data.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
      // The mesh takes ownership only when addTile succeeds; after a failure the copy is still
      // ours to free.
      dtFree(data);
      return false;
    }
  }
  return true;
}

// Colliders are gathered now, not when the build runs, so later changes under `root` need another
// Rebuild.
bool NavMesh::Rebuild(const GameObject& root) {
  NavMeshGeometry geometry;
  NavMeshColliderGatherer::Gather(root, geometry);
  return Rebuild(geometry);
}

int NavMesh::PolygonCount() const {
  if (!IsBuilt()) return 0;
  const dtNavMesh& mesh = *_mesh;
  int count = 0;
  // Unused tile slots have no header and are skipped.
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (const dtMeshTile* t = mesh.getTile(i); t && t->header) count += t->header->polyCount;
  return count;
}

// Returns 0 when there is no mesh, the point is not finite or no polygon lies within the box;
// `nearest` is then left untouched. Detour can report success with a zero reference, hence the
// separate test of `ref`.
unsigned int NavMesh::NearestPoly(const Vector3& point, const Vector3& halfExtents, Vector3& nearest) const {
  BuildRequested();
  if (!_query || !Mathf::IsFinite(point)) return 0;
  dtQueryFilter filter;
  dtPolyRef ref = 0;
  float out[3];
  const float ext[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
  if (dtStatusFailed(_query->findNearestPoly(&point.x, ext, &filter, &ref, out)) || !ref) return 0;
  nearest = Vector3(out[0], out[1], out[2]);
  return ref;
}

bool NavMesh::SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit) const {
  hit = NavMeshHit{};
  // Written this way round so that NaN is refused along with zero and negatives.
  if (!(maxDistance > 0)) return false;
  Vector3 nearest;
  if (!NearestPoly(point, Vector3(maxDistance), nearest)) return false;
  const float d = glm::length(nearest - point);
  // The search covers a box, whose corners reach beyond maxDistance. With a limit of 1, a point
  // offset by (0.9, 0, 0.9) is inside the box but about 1.27 away, so it is refused.
  if (d > maxDistance) return false;
  hit = NavMeshHit{nearest, d, true};
  return true;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const {
  path = NavMeshPath{};
  const Vector3 snap(kPathSnap[0], kPathSnap[1], kPathSnap[2]);
  Vector3 start, end;
  const dtPolyRef startRef = NearestPoly(from, snap, start);
  const dtPolyRef endRef = NearestPoly(to, snap, end);
  if (!startRef || !endRef) return false;
  dtQueryFilter filter;
  dtPolyRef polys[kMaxPathPolys];
  int npolys = 0;
  if (dtStatusFailed(_query->findPath(startRef, endRef, &start.x, &end.x, &filter, polys, &npolys, kMaxPathPolys)) ||
      npolys == 0)
    return false;
  // The search ends elsewhere when the goal cannot be reached, or when the route needs more
  // polygons than the buffer holds.
  const bool partial = polys[npolys - 1] != endRef;
  // Moves the end onto the last polygon reached, so the final corner lies on the mesh.
  if (partial) _query->closestPointOnPoly(polys[npolys - 1], &end.x, &end.x, nullptr);
  float corners[kMaxPathPolys * 3];
  int ncorners = 0;
  _query->findStraightPath(&start.x, &end.x, polys, npolys, corners, nullptr, nullptr, &ncorners, kMaxPathPolys);
  for (int i = 0; i < ncorners; ++i) path.Corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
  path.Status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
  return !path.Corners.empty();
}

void NavMesh::Register(NavMeshAgent* agent) {
  if (std::find(_agents.begin(), _agents.end(), agent) == _agents.end()) _agents.emplace_back(agent);
}

void NavMesh::Unregister(NavMeshAgent* agent) {
  // Also drops references whose agent is already gone.
  std::erase_if(_agents, [agent](const Ref<NavMeshAgent>& a) { return !a || a.Get() == agent; });
}

void NavMesh::OnPhase(FramePhase phase) {
  // A mesh asked for during a load is there before anyone's first update, as if built at once.
  if (phase == FramePhase::BeginFrame) BuildRequested();
  if (phase == FramePhase::Tweens) Step(_time.DeltaTime());
}

void NavMesh::Step(float dt) {
  // Picks up a rebuild asked for after this frame began, so agents do not wait another frame.
  BuildRequested();
  // A zero or non-finite step would divide by zero inside the crowd's integration.
  if (!_crowd || !(dt > 0) || !std::isfinite(dt)) return;
  // The loops below use each reference unchecked, so dead ones must go first.
  std::erase_if(_agents, [](const Ref<NavMeshAgent>& a) { return !a; });
  // All agents prepare before the crowd moves any of them, and all read back only once the whole
  // crowd has moved.
  for (auto& a : _agents) a->BeforeStep();
  _crowd->update(dt, nullptr);
  for (auto& a : _agents) a->AfterStep(dt);
}

}  // namespace engine
