#pragma once
// What a decoded picture may be.

namespace engine {

/// Bounds checked from a picture's header, before any pixels are decoded.
struct ImageLimits {
  /// Default largest width or height (pixels).
  static constexpr int DefaultMaxDimension = 4096;

  /// Largest accepted width or height (pixels).
  int MaxDimension = DefaultMaxDimension;
  /// Accept only PNG and JPEG files (by their signature); BMP, GIF and TGA are refused.
  bool PngOrJpegOnly = false;
};

}  // namespace engine
