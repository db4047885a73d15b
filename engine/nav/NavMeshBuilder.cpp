#include "engine/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace engine {

namespace {

// Recast failures are reported through our own error text, so its log stays off.
class QuietContext : public rcContext {
 public:
  QuietContext() : rcContext(false) {}
};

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
  const float n[3] = {e0[1] * e1[2] - e0[2] * e1[1], e0[2] * e1[0] - e0[0] * e1[2], e0[0] * e1[1] - e0[1] * e1[0]};
  const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  return len > 1e-12f && std::fabs(n[1]) / len > threshold;
}

float SlopeThreshold(float maxSlopeDegrees) { return std::cos(maxSlopeDegrees * 3.14159265f / 180.0f); }

std::vector<unsigned char> MarkWalkable(const NavMeshGeometry& g, float maxSlopeDegrees) {
  const float threshold = SlopeThreshold(maxSlopeDegrees);
  std::vector<unsigned char> areas(g.TriangleCount(), RC_NULL_AREA);
  for (int i = 0; i < g.TriangleCount(); ++i)
    if (Walkable(g, i, threshold)) areas[i] = RC_WALKABLE_AREA;
  return areas;
}

}  // namespace

std::string NavMeshBuilder::Check(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
  if (std::string bad = settings.Validate(); !bad.empty()) return "bad settings: " + bad;
  if (geometry.TriangleCount() == 0) return "no geometry";
  const float threshold = SlopeThreshold(settings.AgentMaxSlope);
  for (int i = 0; i < geometry.TriangleCount(); ++i)
    if (Walkable(geometry, i, threshold)) return {};
  return "no walkable surface";
}

bool NavMeshBuilder::Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& s,
                           std::vector<unsigned char>& tileData, std::string& error) {
  tileData.clear();
  if (error = Check(geometry, s); !error.empty()) return false;
  QuietContext ctx;
  rcConfig cfg;
  std::memset(&cfg, 0, sizeof(cfg));
  cfg.cs = s.CellSize;
  cfg.ch = s.CellHeight;
  cfg.walkableSlopeAngle = s.AgentMaxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.AgentHeight / s.CellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.AgentMaxClimb / s.CellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.AgentRadius / s.CellSize));
  cfg.maxEdgeLen = static_cast<int>(s.EdgeMaxLength / s.CellSize);
  cfg.maxSimplificationError = s.EdgeMaxError;
  cfg.minRegionArea = static_cast<int>(s.RegionMinSize * s.RegionMinSize);
  cfg.mergeRegionArea = static_cast<int>(s.RegionMergeSize * s.RegionMergeSize);
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.detailSampleDist = s.DetailSampleDistance < 0.9f ? 0 : s.CellSize * s.DetailSampleDistance;
  cfg.detailSampleMaxError = s.CellHeight * s.DetailSampleMaxError;

  const float* verts = geometry.Vertices().data();
  const int nverts = geometry.VertexCount();
  rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  if (static_cast<long long>(cfg.width) * cfg.height > s.MaxGridCells) {
    error = "level too large for the cell size (" + std::to_string(cfg.width) + " x " + std::to_string(cfg.height) +
            " cells)";
    return false;
  }

  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    error = "out of memory for the height field";
    return false;
  }
  const std::vector<unsigned char> areas = MarkWalkable(geometry, cfg.walkableSlopeAngle);
  if (!rcRasterizeTriangles(&ctx, verts, nverts, geometry.Triangles().data(), areas.data(), geometry.TriangleCount(),
                            *solid, cfg.walkableClimb)) {
    error = "rasterisation failed";
    return false;
  }
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  CompactHeightfield chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
    error = "compact height field failed";
    return false;
  }
  solid.reset();
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    error = "region partition failed";
    return false;
  }
  ContourSet contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
    error = "contour tracing failed";
    return false;
  }
  PolyMesh mesh(rcAllocPolyMesh());
  if (!mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh)) {
    error = "polygon mesh failed";
    return false;
  }
  if (mesh->npolys == 0) {
    error = "no walkable surface";
    return false;
  }
  PolyMeshDetail detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
    error = "detail mesh failed";
    return false;
  }
  // One walk flag for every polygon: Detour's default filter only passes flagged polygons.
  for (int i = 0; i < mesh->npolys; ++i) mesh->flags[i] = 1;

  dtNavMeshCreateParams params;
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
  params.walkableHeight = s.AgentHeight;
  params.walkableRadius = s.AgentRadius;
  params.walkableClimb = s.AgentMaxClimb;
  rcVcopy(params.bmin, mesh->bmin);
  rcVcopy(params.bmax, mesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    error = "tile data failed (too many vertices for one tile?)";
    return false;
  }
  tileData.assign(data, data + size);
  dtFree(data);
  return true;
}

}  // namespace engine
