#pragma once
// RGBA8 pixels in memory, rows from the top: screenshots, texture sources, test probes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct PixelBuffer {
  int Width = 0;
  int Height = 0;
  /// Width × Height × 4 bytes, row 0 at the top.
  std::vector<std::uint8_t> Pixels;

  PixelBuffer() = default;
  /// A transparent black buffer of `width` × `height` pixels.
  PixelBuffer(int width, int height) : Width(width), Height(height), Pixels(std::size_t(width) * height * 4, 0) {}
  /// No pixels (nothing drawn or nothing read).
  bool Empty() const { return Width <= 0 || Height <= 0; }
  /// The colour at (x, y), y from the top; black outside the buffer.
  Color At(int x, int y) const;
  /// Sets the pixel at (x, y), y from the top; outside the buffer does nothing.
  void Set(int x, int y, const Color& c);
  /// The mean colour of a rectangle (clamped to the buffer).
  Color Average(int x, int y, int width, int height) const;
  /// Writes a PNG; logs an error naming the path and returns false if it cannot.
  bool SavePng(const std::string& path) const;
  /// Reads a PNG (or any format stb_image knows) as RGBA; logs an error and returns an empty buffer if it cannot.
  static PixelBuffer LoadImageFile(const std::string& path);
};

}  // namespace engine
