/*
 * Holds the ground's height grid and layer weights, and answers questions about both at world
 * points. The setters check or store their input and drop the cached mesh, which GetMesh builds
 * again when next asked. The height grid and the weight map have separate resolutions, so painting
 * a vertex finds its map cell by a 0..1 fraction rather than by index.
 */
#include "engine/render/Terrain.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/ActiveComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshPrimitives.h"

namespace engine {

void Terrain::SetHeights(int countX, int countZ, std::vector<float> heights) {
  if (countX < 2 || countZ < 2 || heights.size() != std::size_t(countX) * countZ) {
    Log::Error("Render", "terrain heights need countX × countZ values (each count at least 2); got " +
                             std::to_string(heights.size()) + " for " + std::to_string(countX) + " × " +
                             std::to_string(countZ));
    return;
  }
  _countX = countX;
  _countZ = countZ;
  _heights = std::move(heights);
  _mesh.reset();
}

void Terrain::SetLayers(std::vector<TerrainLayer> layers) {
  _layers = std::move(layers);
  _mesh.reset();
}

void Terrain::SetTextureWeights(int width, int height, std::vector<float> weights) {
  // Negative sizes count as zero here, since converting them to an unsigned size would give a huge
  // number.
  const std::size_t expected = std::size_t(std::max(0, width)) * std::max(0, height) * _layers.size();
  if (width < 1 || height < 1 || weights.size() != expected) {
    Log::Error("Render", "terrain texture weights need width × height × " + std::to_string(_layers.size()) +
                             " layers values; got " + std::to_string(weights.size()));
    return;
  }
  _mapWidth = width;
  _mapHeight = height;
  _weights = std::move(weights);
  _mesh.reset();
}

Vector2 Terrain::LocalFraction(const Vector3& worldPos) const {
  const Vector3 origin = transform()->Position();
  return {Size.x > 0 ? (worldPos.x - origin.x) / Size.x : 0, Size.y > 0 ? (worldPos.z - origin.z) / Size.y : 0};
}

std::vector<float> Terrain::CellWeights(int x, int z) const {
  const std::size_t n = _layers.size();
  // Without a map the layers share evenly: four layers give 0.25 each, and no layers give an empty
  // list.
  if (_mapWidth == 0 || n == 0) return std::vector<float>(n, n ? 1.0f / n : 0.0f);
  x = std::clamp(x, 0, _mapWidth - 1);
  z = std::clamp(z, 0, _mapHeight - 1);
  // Weights of one cell lie side by side: with a map 4 wide and 3 layers, cell (2, 1) starts at (1
  // × 4 + 2) × 3 = 18.
  const auto first = _weights.begin() + (std::size_t(z) * _mapWidth + x) * n;
  return {first, first + n};
}

std::vector<float> Terrain::GetTextureWeights(const Vector3& worldPos) const {
  const Vector2 f = LocalFraction(worldPos);
  // Truncated, then clamped: a point off the map reads the nearest edge cell.
  return CellWeights(static_cast<int>(f.x * _mapWidth), static_cast<int>(f.y * _mapHeight));
}

float Terrain::SampleHeight(const Vector3& worldPos) const {
  const Vector2 f = glm::clamp(LocalFraction(worldPos), Vector2(0), Vector2(1));
  const float gx = f.x * (_countX - 1), gz = f.y * (_countZ - 1);
  // The base sample stops one short of the last so that x0 + 1 and z0 + 1 exist. With 5 samples
  // and fraction 1, gx is 4, x0 is 3 and tx is 1, which lands on the last sample.
  const int x0 = std::min(static_cast<int>(gx), _countX - 2), z0 = std::min(static_cast<int>(gz), _countZ - 2);
  const float tx = gx - x0, tz = gz - z0;
  auto h = [this](int x, int z) { return _heights[std::size_t(z) * _countX + x]; };
  const float a = h(x0, z0) + (h(x0 + 1, z0) - h(x0, z0)) * tx;
  const float b = h(x0, z0 + 1) + (h(x0 + 1, z0 + 1) - h(x0, z0 + 1)) * tx;
  return transform()->Position().y + a + (b - a) * tz;
}

Color Terrain::PaintAt(float u, float v) const {
  if (_layers.empty()) return Color::White();
  const std::vector<float> w = CellWeights(static_cast<int>(u * _mapWidth), static_cast<int>(v * _mapHeight));
  Color out(0, 0, 0, 1);
  float total = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    out.r += _layers[i].Tint.r * w[i];
    out.g += _layers[i].Tint.g * w[i];
    out.b += _layers[i].Tint.b * w[i];
    total += w[i];
  }
  // Weights that add up to nothing cannot be averaged, so the first layer's tint is used.
  if (total <= 0) return _layers[0].Tint;
  return {out.r / total, out.g / total, out.b / total, 1};
}

const std::shared_ptr<Mesh>& Terrain::GetMesh() {
  // Size is a public field with no setter to drop the mesh, so a change to it is noticed by
  // comparing.
  if (_mesh && _meshSize == Size) return _mesh;
  std::vector<Vertex> vs;
  auto h = [this](int x, int z) {
    return _heights[std::size_t(std::clamp(z, 0, _countZ - 1)) * _countX + std::clamp(x, 0, _countX - 1)];
  };
  const float dx = Size.x / (_countX - 1), dz = Size.y / (_countZ - 1);
  for (int z = 0; z < _countZ; ++z)
    for (int x = 0; x < _countX; ++x) {
      const float u = float(x) / (_countX - 1), v = float(z) / (_countZ - 1);
      // The slope comes from the neighbours on both sides; a border vertex uses its own height for
      // the missing one. Ground rising 1 per unit along x gives (-1, 1, 0) before normalising.
      const Vector3 n =
          glm::normalize(Vector3((h(x - 1, z) - h(x + 1, z)) / (2 * dx), 1, (h(x, z - 1) - h(x, z + 1)) / (2 * dz)));
      vs.push_back({{u * Size.x, h(x, z), v * Size.y}, n, {u, v}, PaintAt(u, v)});
    }
  std::vector<std::uint32_t> is;
  for (int z = 0; z + 1 < _countZ; ++z)
    for (int x = 0; x + 1 < _countX; ++x) {
      const std::uint32_t a = z * _countX + x, b = a + 1, c = a + _countX, d = c + 1;
      is.insert(is.end(), {a, b, c, b, d, c});
    }
  MeshPrimitives::OrientTriangles(vs, is);
  _mesh = std::make_shared<Mesh>(std::move(vs), std::move(is));
  _meshSize = Size;
  return _mesh;
}

void Terrain::OnActivated() { ActiveComponents<Terrain>::Join(*this, _listed); }

void Terrain::OnDeactivated() { _listed.Leave(); }

}  // namespace engine
