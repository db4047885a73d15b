#pragma once
// Ground from a height grid, with a per-cell weight for each texture layer (footsteps read them).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ListPlace.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// One ground layer: its texture (what footsteps compare) and the colour it paints.
struct TerrainLayer {
  std::shared_ptr<Texture> LayerTexture;
  Color Tint = Color::White();
};

class Terrain : public Component {
 public:
  /// Extent along x and z in world units from the object's position (its corner).
  Vector2 Size{100, 100};
  /// Off skips drawing (the weights still answer).
  bool Enabled = true;
  /// Colour and lighting of the ground; the layers' tints are painted into its vertex colours.
  Material GroundMaterial;

  /// Heights in world units: `countX` × `countZ` samples (each ≥ 2), x fastest. A wrong count logs an error and keeps
  /// the old grid.
  void SetHeights(int countX, int countZ, std::vector<float> heights);
  /// Height of the ground under a world point (bilinear, clamped to the edge), in world units.
  float SampleHeight(const Vector3& worldPos) const;

  /// The ground layers; set them before the weights, whose count depends on them.
  void SetLayers(std::vector<TerrainLayer> layers);
  const std::vector<TerrainLayer>& Layers() const { return _layers; }
  /// Weights of a `width` × `height` map (x fastest), LayerCount() per cell. A wrong count logs an error.
  void SetTextureWeights(int width, int height, std::vector<float> weights);
  /// Cells of the weight map along x and z.
  int WeightMapWidth() const { return _mapWidth; }
  int WeightMapHeight() const { return _mapHeight; }
  /// The weights of the map cell under `worldPos`, one per layer; points past the map read its edge cell.
  std::vector<float> GetTextureWeights(const Vector3& worldPos) const;

  /// Renderer use: the ground mesh in local space, rebuilt after a change.
  const std::shared_ptr<Mesh>& GetMesh();

 protected:
  /// Joins the renderer's list while its object is active.
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  ListPlace _listed;
  Vector2 LocalFraction(const Vector3& worldPos) const;
  std::vector<float> CellWeights(int x, int z) const;
  Color PaintAt(float u, float v) const;

  int _countX = 2, _countZ = 2;
  std::vector<float> _heights = std::vector<float>(4, 0.0f);
  std::vector<TerrainLayer> _layers;
  int _mapWidth = 0, _mapHeight = 0;
  std::vector<float> _weights;
  std::shared_ptr<Mesh> _mesh;
  Vector2 _meshSize{0};
};

}  // namespace engine
