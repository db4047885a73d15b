#pragma once
// A picture for UI images: a named texture and the region of it to show.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace engine {

/// Names a texture (as the renderer knows it) and a region of it; empty texture means none.
struct Sprite {
  /// Texture name; empty for "no picture".
  std::string Texture;
  /// Region of the texture in texels, y up from the texture's bottom-left.
  Rect Region;
  /// Borders kept unstretched by sliced images, in texels: left, bottom, right, top.
  Vector4 Border{0};

  bool IsValid() const { return !Texture.empty(); }
  /// Size of the region in texels.
  Vector2 Size() const { return {Region.width, Region.height}; }
  friend bool operator==(const Sprite& a, const Sprite& b) {
    return a.Texture == b.Texture && a.Region.x == b.Region.x && a.Region.y == b.Region.y &&
           a.Region.width == b.Region.width && a.Region.height == b.Region.height && a.Border == b.Border;
  }
};

}  // namespace engine
