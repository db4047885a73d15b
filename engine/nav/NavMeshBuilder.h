#pragma once
// Voxelises static geometry with Recast into the data of one navigation-mesh tile.
#include <string>
#include <vector>

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshGeometry.h"

namespace engine {

class NavMeshBuilder {
 public:
  /// Why `geometry` cannot give a mesh with `settings`, found without voxelising (bad settings,
  /// no triangles, none walkable); empty when a build is worth trying.
  static std::string Check(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);
  /// Tile data for Detour in `tileData`; on failure returns false with the reason in `error`.
  static bool Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                    std::vector<unsigned char>& tileData, std::string& error);
};

}  // namespace engine
