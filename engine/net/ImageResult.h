#pragma once
// The outcome of decoding or downloading a picture.
#include <string>

#include "engine/net/RgbaImage.h"

namespace engine {

/// Ok with a non-empty Image, or an Error naming the picture's address and the cause.
struct ImageResult {
  bool Ok = false;
  RgbaImage Image;
  std::string Error;
};

}  // namespace engine
