#pragma once
// Turns PNG, JPEG, BMP, GIF or TGA bytes into RGBA pixels (stb_image).
#include <string_view>

#include "engine/net/ImageLimits.h"
#include "engine/net/ImageResult.h"

namespace engine {

class ImageDecoder {
 public:
  /// Largest accepted width or height (pixels); bigger pictures are refused before decoding.
  static constexpr int MaxDimension = ImageLimits::DefaultMaxDimension;

  /// Decodes `bytes`; `source` (usually the address) names the picture in the error. Thread-safe.
  static ImageResult Decode(std::string_view bytes, std::string_view source);
  /// As above, refusing pictures outside `limits`.
  static ImageResult Decode(std::string_view bytes, std::string_view source, const ImageLimits& limits);
};

}  // namespace engine
