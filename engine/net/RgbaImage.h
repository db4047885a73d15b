#pragma once
// Decoded pixels, ready to become a texture.
#include <cstdint>
#include <vector>

namespace engine {

/// 8-bit RGBA pixels, row-major, top row first, 4 bytes per pixel.
struct RgbaImage {
  int Width = 0;   ///< pixels
  int Height = 0;  ///< pixels
  std::vector<std::uint8_t> Pixels;
};

}  // namespace engine
