#pragma once
// PNG files built in memory for the decoder and download tests.
#include <stb/stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

namespace nettest {

/// A width x height PNG filled with one RGBA colour.
inline std::string SolidPng(int width, int height, std::uint32_t rgba) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = static_cast<std::uint8_t>(rgba >> 24);
    pixels[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
    pixels[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
    pixels[i + 3] = static_cast<std::uint8_t>(rgba);
  }
  std::string file;
  stbi_write_png_to_func(
      [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), size); },
      &file, width, height, 4, pixels.data(), width * 4);
  return file;
}

}  // namespace nettest
