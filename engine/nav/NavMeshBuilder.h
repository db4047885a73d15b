#pragma once
// Voxelises static geometry with Recast into navigation-mesh tiles, built side by side on threads.
#include <string>
#include <vector>

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshGeometry.h"

namespace engine {

/// The tiles of one mesh on a square grid, ready for Detour.
struct NavMeshTiles {
  struct Tile {
    int X = 0, Y = 0;                 ///< grid column and row
    std::vector<unsigned char> Data;  ///< Detour tile data
  };
  float Origin[3] = {0, 0, 0};  ///< world corner of tile (0, 0) (m)
  float TileSize = 0;           ///< side of one tile (m)
  int TileCount = 0;            ///< tiles of the grid, walkable or not
  std::vector<Tile> Tiles;      ///< the tiles with something walkable
};

class NavMeshBuilder {
 public:
  /// Why `geometry` cannot give a mesh with `settings`, found without voxelising (bad settings,
  /// no triangles, none walkable); empty when a build is worth trying.
  static std::string Check(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);
  /// The mesh's tiles in `tiles`; on failure returns false with the reason in `error`.
  static bool Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings, NavMeshTiles& tiles,
                    std::string& error);
};

}  // namespace engine
