#pragma once
// A generated surface: its colour picture and the height field its relief comes from.
#include <vector>

#include "engine/render/PixelBuffer.h"

namespace engine {

struct SurfaceImage {
  /// Colours, Size × Size, tiling seamlessly in both directions.
  PixelBuffer Albedo;
  /// Relief in 0..1 (1 stands out), Size × Size, x fastest; NormalMap turns it into a normal map.
  std::vector<float> Height;
  int Size = 0;

  float HeightAt(int x, int y) const;
};

/// Tangent-space normal maps from a height field.
class NormalMap {
 public:
  /// Normals from the slopes of `image`'s height (wrapping at the edges, so the map tiles like
  /// the picture), `strength` scaling how steep the relief reads; packed as colour (x, y, z) · ½ + ½,
  /// x along the picture's columns and y up its rows.
  static PixelBuffer FromHeight(const SurfaceImage& image, float strength = 2.0f);
};

}  // namespace engine
