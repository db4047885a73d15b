#include "engine/ui/UIScreen.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void UIScreen::SetSize(const Vector2& pixels) {
  if (!(pixels.x > 0 && pixels.y > 0) || !std::isfinite(pixels.x) || !std::isfinite(pixels.y)) {
    Log::Error("UI", "screen size must be positive, got " + std::to_string(pixels.x) + "x" + std::to_string(pixels.y) +
                         "; keeping the previous size");
    return;
  }
  _size = pixels;
}

}  // namespace engine
