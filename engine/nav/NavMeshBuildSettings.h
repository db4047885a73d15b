#pragma once
// How a navigation mesh is voxelised and which agent it is built for.
#include <string>

namespace engine {

/// Build settings; the defaults suit a soldier-sized agent on a city-block level.
struct NavMeshBuildSettings {
  float CellSize = 0.25f;               ///< horizontal voxel size (m); 0.2–0.3 keeps doors open and builds fast
  float CellHeight = 0.2f;              ///< vertical voxel size (m)
  float AgentRadius = 0.4f;             ///< walls are kept this far away (m)
  float AgentHeight = 1.8f;             ///< minimum free height above walkable ground (m)
  float AgentMaxClimb = 0.4f;           ///< tallest step an agent walks up (m)
  float AgentMaxSlope = 45.0f;          ///< steepest walkable slope (degrees)
  float RegionMinSize = 8.0f;           ///< islands smaller than this side length are dropped (cells)
  float RegionMergeSize = 20.0f;        ///< regions smaller than this side length are merged (cells)
  float EdgeMaxLength = 12.0f;          ///< longest polygon edge along walls (m)
  float EdgeMaxError = 1.3f;            ///< how far a simplified wall outline may stray (cells)
  float DetailSampleDistance = 6.0f;    ///< height detail sampling step (cells)
  float DetailSampleMaxError = 1.0f;    ///< height detail tolerance (cells)
  int TileCells = 128;                  ///< side of one tile (cells); tiles are built in parallel
  int MaxAgents = 128;                  ///< crowd capacity
  int MaxGridCells = 16 * 1024 * 1024;  ///< a larger grid is refused rather than exhausting memory

  /// Empty when usable, else a message naming the first bad field.
  std::string Validate() const;
};

}  // namespace engine
