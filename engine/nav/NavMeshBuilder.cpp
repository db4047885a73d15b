/*
 * Turns level triangles into Detour tile data, one block of bytes for each tile that has something
 * to walk on. Build checks the input, derives one Recast config for the whole level, cuts the
 * bounds into a grid and runs one job per tile on several threads. The jobs read the same geometry
 * and area marks, and each writes only to its own TileJob, so they need no lock. Results are
 * gathered after the threads have joined, and one failed tile fails the whole build.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>

namespace engine {

namespace {

// A build uses at most this many threads, so a level load leaves the machine some room.
constexpr size_t kMaxBuildThreads = 8;

// Recast failures are reported through our own error text, so its log stays off.
class QuietContext : public rcContext {
 public:
  QuietContext() : rcContext(false) {}
};

// The free function is part of the type, so every early return in BuildTile releases what Recast
// allocated.
template <class T, void (*Free)(T*)>
struct RecastDeleter {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Either winding counts: mesh colliders come from several authors, and the faces that matter
// are the tops of solids, whose spans merge with the walls below them anyway.
bool Walkable(const NavMeshGeometry& g, int triangle, float threshold) {
  const float* v = g.Vertices().data();
  const int* t = g.Triangles().data() + triangle * 3;
  const float* a = v + t[0] * 3;
  const float* b = v + t[1] * 3;
  const float* c = v + t[2] * 3;
  const float e0[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const float e1[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
  // Cross product of two edges; its vertical part over its length is the cosine of the triangle's
  // slope.
  const float n[3] = {e0[1] * e1[2] - e0[2] * e1[1], e0[2] * e1[0] - e0[0] * e1[2], e0[0] * e1[1] - e0[1] * e1[0]};
  const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  // A flat triangle gives 1 and a 60 degree slope 0.5, which fails the 45 degree threshold of
  // about 0.707. The length test drops triangles without area before the division.
  return len > 1e-12f && std::fabs(n[1]) / len > threshold;
}

float SlopeThreshold(float maxSlopeDegrees) { return std::cos(maxSlopeDegrees * 3.14159265f / 180.0f); }

std::vector<unsigned char> MarkWalkable(const NavMeshGeometry& g, float maxSlopeDegrees) {
  const float threshold = SlopeThreshold(maxSlopeDegrees);
  // Indexed by triangle number, which is how BuildTile looks up the marks of the triangles it
  // picks.
  std::vector<unsigned char> areas(g.TriangleCount(), RC_NULL_AREA);
  for (int i = 0; i < g.TriangleCount(); ++i)
    if (Walkable(g, i, threshold)) areas[i] = RC_WALKABLE_AREA;
  return areas;
}

}  // namespace

// Cheap test without voxelising: it stops at the first triangle flat enough. Passing does not
// promise a mesh, since the tile filters and erosion can still remove all the ground.
std::string NavMeshBuilder::Check(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
  if (std::string bad = settings.Validate(); !bad.empty()) return "bad settings: " + bad;
  if (geometry.TriangleCount() == 0) return "no geometry";
  const float threshold = SlopeThreshold(settings.AgentMaxSlope);
  for (int i = 0; i < geometry.TriangleCount(); ++i)
    if (Walkable(geometry, i, threshold)) return {};
  return "no walkable surface";
}

namespace {

rcConfig BaseConfig(const NavMeshBuildSettings& s) {
  rcConfig cfg;
  std::memset(&cfg, 0, sizeof(cfg));
  cfg.cs = s.CellSize;
  cfg.ch = s.CellHeight;
  cfg.walkableSlopeAngle = s.AgentMaxSlope;
  // Height and radius round up and climb rounds down, so the voxel agent is never smaller or
  // nimbler than asked: a radius of 0.4 over 0.25 m cells is 1.6 and becomes 2, a climb of 0.5
  // over 0.2 m is 2.5 and becomes 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.AgentHeight / s.CellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.AgentMaxClimb / s.CellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.AgentRadius / s.CellSize));
  cfg.maxEdgeLen = static_cast<int>(s.EdgeMaxLength / s.CellSize);
  cfg.maxSimplificationError = s.EdgeMaxError;
  // The settings give a side length but Recast wants an area in cells: 8 becomes 64, 20 becomes
  // 400.
  cfg.minRegionArea = static_cast<int>(s.RegionMinSize * s.RegionMinSize);
  cfg.mergeRegionArea = static_cast<int>(s.RegionMergeSize * s.RegionMergeSize);
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  // From cells to metres: 6 cells of 0.25 m sample every 1.5 m. Recast takes 0 as no sampling and
  // otherwise expects at least 0.9 cells.
  cfg.detailSampleDist = s.DetailSampleDistance < 0.9f ? 0 : s.CellSize * s.DetailSampleDistance;
  cfg.detailSampleMaxError = s.CellHeight * s.DetailSampleMaxError;
  cfg.tileSize = s.TileCells;
  // Enough cells past the tile's edge that erosion and regions there match its neighbour's.
  cfg.borderSize = cfg.walkableRadius + 3;
  // With 128 cells a tile and a radius of 2 cells, the border is 5 and the grid 138 cells a side.
  cfg.width = cfg.height = cfg.tileSize + 2 * cfg.borderSize;
  return cfg;
}

// One tile's job: the whole-level config placed over tile (x, y), and what came of it.
struct TileJob {
  // Column and row in the tile grid; Y runs along world z.
  int X = 0, Y = 0;
  std::vector<unsigned char> Data;  // empty when nothing walkable lies in the tile
  std::string Error;
};

// The triangles whose footprint reaches into the tile and its border.
std::vector<int> TrianglesOver(const NavMeshGeometry& g, const rcConfig& cfg) {
  const float* v = g.Vertices().data();
  const std::vector<int>& t = g.Triangles();
  std::vector<int> picked;
  for (int i = 0; i < g.TriangleCount(); ++i) {
    // Index 0 is x and index 1 is z; height plays no part because a tile spans the whole level
    // vertically.
    float lo[2] = {v[t[i * 3] * 3], v[t[i * 3] * 3 + 2]}, hi[2] = {lo[0], lo[1]};
    for (int k = 1; k < 3; ++k) {
      const float* p = v + t[i * 3 + k] * 3;
      lo[0] = std::min(lo[0], p[0]), hi[0] = std::max(hi[0], p[0]);
      lo[1] = std::min(lo[1], p[2]), hi[1] = std::max(hi[1], p[2]);
    }
    // Compares bounding boxes, edges included, so a triangle may be picked by several tiles or by
    // one it only passes near. The extra ones cost time but add nothing, as rasterising clips to
    // the grid.
    if (hi[0] >= cfg.bmin[0] && lo[0] <= cfg.bmax[0] && hi[1] >= cfg.bmin[2] && lo[1] <= cfg.bmax[2]) picked.push_back(i);
  }
  return picked;
}

// Runs the Recast steps for one tile and leaves either Data or Error in the job; both stay empty
// when the tile has nothing to walk on. The config is taken by value because its bounds are moved
// to the tile.
void BuildTile(const NavMeshGeometry& geometry, const std::vector<unsigned char>& allAreas,
               const NavMeshBuildSettings& s, rcConfig cfg, TileJob& job) {
  const float side = static_cast<float>(cfg.tileSize) * cfg.cs;
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  // With 32 m tiles, a 1.25 m border and a level starting at x = 0, column 1 spans 30.75 to 65.25.
  cfg.bmin[0] += static_cast<float>(job.X) * side - border;
  cfg.bmin[2] += static_cast<float>(job.Y) * side - border;
  cfg.bmax[0] = cfg.bmin[0] + side + 2 * border;
  cfg.bmax[2] = cfg.bmin[2] + side + 2 * border;

  const std::vector<int> picked = TrianglesOver(geometry, cfg);
  if (picked.empty()) return;
  // Only indices are copied; they still point into the level's full vertex array. Areas must stay
  // in step with the triangles, one entry for each three indices.
  std::vector<int> triangles;
  std::vector<unsigned char> areas;
  triangles.reserve(picked.size() * 3);
  areas.reserve(picked.size());
  for (int i : picked) {
    triangles.insert(triangles.end(), geometry.Triangles().begin() + i * 3, geometry.Triangles().begin() + i * 3 + 3);
    areas.push_back(allAreas[i]);
  }

  QuietContext ctx;
  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    job.Error = "out of memory for the height field";
    return;
  }
  if (!rcRasterizeTriangles(&ctx, geometry.Vertices().data(), geometry.VertexCount(), triangles.data(), areas.data(),
                            static_cast<int>(areas.size()), *solid, cfg.walkableClimb)) {
    job.Error = "rasterisation failed";
    return;
  }
  // This filter makes low obstacles such as kerbs walkable, while the next two only take ground
  // away. Run after them, it could bring back spans they had ruled out.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  CompactHeightfield chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
    job.Error = "compact height field failed";
    return;
  }
  // The compact field holds what the later steps need, so the larger one goes now to keep memory
  // down while several tiles build at once.
  solid.reset();
  // The order matters: erosion changes which cells are walkable, the distance field measures what
  // is left, and the regions grow from those distances.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
    job.Error = "region partition failed";
    return;
  }
  ContourSet contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
    job.Error = "contour tracing failed";
    return;
  }
  PolyMesh mesh(rcAllocPolyMesh());
  if (!mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh)) {
    job.Error = "polygon mesh failed";
    return;
  }
  // No polygons is a normal result, for example after erosion removed a narrow ledge, so no error
  // is set.
  if (mesh->npolys == 0) return;
  PolyMeshDetail detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
    job.Error = "detail mesh failed";
    return;
  }
  // One walk flag for every polygon: Detour's default filter only passes flagged polygons.
  for (int i = 0; i < mesh->npolys; ++i) mesh->flags[i] = 1;

  dtNavMeshCreateParams params;
  // Zeroed so that the inputs not set below, such as off-mesh connections, count as absent.
  std::memset(&params, 0, sizeof(params));
  params.verts = mesh->verts;
  params.vertCount = mesh->nverts;
  params.polys = mesh->polys;
  params.polyAreas = mesh->areas;
  params.polyFlags = mesh->flags;
  params.polyCount = mesh->npolys;
  params.nvp = mesh->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // These three are in metres, unlike the config fields of the same names, which are in cells.
  params.walkableHeight = s.AgentHeight;
  params.walkableRadius = s.AgentRadius;
  params.walkableClimb = s.AgentMaxClimb;
  params.tileX = job.X;
  params.tileY = job.Y;
  // The mesh's own bounds, not the config's: Recast has taken the border off them, and the
  // vertices are counted from this corner.
  rcVcopy(params.bmin, mesh->bmin);
  rcVcopy(params.bmax, mesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    job.Error = "tile data failed (too many vertices for one tile?)";
    return;
  }
  // Copied into a vector so that the result has ordinary ownership; Detour's block must go back
  // through dtFree.
  job.Data.assign(data, data + size);
  dtFree(data);
}

// Runs every job, on as many threads as there are jobs and cores to spare.
void RunJobs(std::vector<TileJob>& jobs, const std::function<void(TileJob&)>& run) {
  std::atomic<size_t> next{0};
  auto worker = [&] {
    // The atomic increment hands each index to one thread, and a thread that finishes a light tile
    // simply takes the next.
    for (size_t i; (i = next++) < jobs.size();) run(jobs[i]);
  };
  // hardware_concurrency may return 0 when the count is unknown.
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> helpers;
  // Starts at 1 because the calling thread works too: 20 jobs on 4 cores start 3 helpers.
  for (size_t i = 1; i < std::min({jobs.size(), cores, kMaxBuildThreads}); ++i) {
    try {
      helpers.emplace_back(worker);
    } catch (const std::system_error&) {
      break;  // no thread to spare: the ones running take the rest
    }
  }
  worker();
  // The workers use this function's locals by reference, so it must not return before they end.
  for (std::thread& t : helpers) t.join();
}

}  // namespace

// `out` is meant for use only when this returns true; otherwise `error` says why.
bool NavMeshBuilder::Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& s, NavMeshTiles& out,
                           std::string& error) {
  out = NavMeshTiles{};
  if (error = Check(geometry, s); !error.empty()) return false;
  rcConfig cfg = BaseConfig(s);
  rcCalcBounds(geometry.Vertices().data(), geometry.VertexCount(), cfg.bmin, cfg.bmax);
  // Counted in double before anything becomes an int: one vertex at 1e10 gives more cells than an
  // int holds, and a wrapped count would pass the check below.
  const double cellsX = std::round((static_cast<double>(cfg.bmax[0]) - cfg.bmin[0]) / cfg.cs);
  const double cellsZ = std::round((static_cast<double>(cfg.bmax[2]) - cfg.bmin[2]) / cfg.cs);
  // Written as a negated comparison so that a NaN count is refused too. The default limit equals
  // 4096 x 4096 cells, about 1 km square at 0.25 m.
  if (!(cellsX * cellsZ <= static_cast<double>(s.MaxGridCells))) {
    error = fmt::format("level too large for the cell size ({:.0f} x {:.0f} cells)", cellsX, cellsZ);
    return false;
  }
  const int width = static_cast<int>(cellsX), height = static_cast<int>(cellsZ);
  // Rounds up so a partly filled tile still counts: 300 cells in tiles of 128 give 3 columns.
  const int columns = (width + cfg.tileSize - 1) / cfg.tileSize;
  const int rows = (height + cfg.tileSize - 1) / cfg.tileSize;
  std::vector<TileJob> jobs(static_cast<size_t>(columns) * static_cast<size_t>(rows));
  for (size_t i = 0; i < jobs.size(); ++i) {
    // Row by row: with 3 columns, job 4 is column 1, row 1.
    jobs[i].X = static_cast<int>(i) % columns;
    jobs[i].Y = static_cast<int>(i) / columns;
  }
  // Marked once up front, since a triangle can reach into several tiles, and only read by the
  // threads.
  const std::vector<unsigned char> areas = MarkWalkable(geometry, cfg.walkableSlopeAngle);
  RunJobs(jobs, [&](TileJob& job) { BuildTile(geometry, areas, s, cfg, job); });

  // Going in grid order keeps the tile order, and which error is reported, independent of thread
  // timing.
  for (TileJob& job : jobs) {
    if (!job.Error.empty()) {
      error = job.Error;
      return false;
    }
    if (!job.Data.empty()) out.Tiles.push_back({job.X, job.Y, std::move(job.Data)});
  }
  if (out.Tiles.empty()) {
    error = "no walkable surface";
    return false;
  }
  // The level's corner without any border, as each job moved only its own copy of the config.
  rcVcopy(out.Origin, cfg.bmin);
  out.TileSize = static_cast<float>(cfg.tileSize) * cfg.cs;
  // Counts the whole grid, empty tiles included, so it can exceed the number of entries in Tiles.
  out.TileCount = columns * rows;
  return true;
}

}  // namespace engine
