#include "engine/procedural/SurfaceImage.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SurfaceImage::HeightAt(int x, int y) const {
  const int n = Size;
  return Height[std::size_t(((y % n) + n) % n) * n + ((x % n) + n) % n];
}

PixelBuffer NormalMap::FromHeight(const SurfaceImage& image, float strength) {
  const int n = image.Size;
  PixelBuffer out(n, n);
  // Slopes per texel scaled to the picture's size, so one recipe reads alike at any resolution.
  const float scale = strength * n / 256.0f;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const float dx = (image.HeightAt(x + 1, y) - image.HeightAt(x - 1, y)) * 0.5f * scale;
      // Rows run down the picture, so up the picture is toward row y - 1.
      const float dy = (image.HeightAt(x, y - 1) - image.HeightAt(x, y + 1)) * 0.5f * scale;
      const Vector3 normal = glm::normalize(Vector3(-dx, -dy, 1));
      out.Set(x, y, {normal.x * 0.5f + 0.5f, normal.y * 0.5f + 0.5f, normal.z * 0.5f + 0.5f, 1});
    }
  return out;
}

}  // namespace engine
