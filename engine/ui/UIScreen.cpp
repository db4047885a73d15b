/*
 * Stores the screen's size and insets, refusing bad input whole, and computes the safe rectangle
 * from both on each call.
 */
#include "engine/ui/UIScreen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

void UIScreen::SetSize(const Vector2& pixels) {
  // NaN fails the greater-than test; infinity passes it and needs isfinite.
  if (!(pixels.x > 0 && pixels.y > 0) || !std::isfinite(pixels.x) || !std::isfinite(pixels.y)) {
    Log::Error("UI", "screen size must be positive, got " + std::to_string(pixels.x) + "x" + std::to_string(pixels.y) +
                         "; keeping the previous size");
    return;
  }
  _size = pixels;
}

void UIScreen::SetSafeInsets(const ScreenInsets& insets) {
  // All four edges are checked before any is stored, so one bad edge keeps the previous set.
  for (float edge : {insets.Left, insets.Top, insets.Right, insets.Bottom})
    if (!(edge >= 0) || !std::isfinite(edge)) {
      Log::Error("UI", "safe-area insets must be zero or more pixels, got " + std::to_string(edge) +
                           "; keeping the previous ones");
      return;
    }
  _insets = insets;
}

Rect UIScreen::SafeRect() const {
  auto span = [](float size, float low, float high) {
    // With size 100, low 80 and high 40, nothing is kept and the start is 100 * 80 / 120, about
    // 66.7.
    const float kept = std::max(0.0f, size - low - high);
    // Too-large insets squeeze to the point they meet, not past it.
    const float start = kept > 0 ? low : size * low / std::max(low + high, 1e-6f);
    return std::pair{start, kept};
  };
  const auto [x, width] = span(_size.x, _insets.Left, _insets.Right);
  // With y up, the bottom inset is the low one.
  const auto [y, height] = span(_size.y, _insets.Bottom, _insets.Top);
  return {x, y, width, height};
}

}  // namespace engine
