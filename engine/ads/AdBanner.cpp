/*
 * Maps banner formats to pixel sizes and places a banner on its screen edge.
 */
#include "engine/ads/AdBanner.h"

namespace engine {

Vector2 AdBanner::Dimensions(AdBannerSize size) {
  switch (size) {
    case AdBannerSize::Large:
      return {320, 90};
    case AdBannerSize::Rectangle:
      return {300, 250};
    case AdBannerSize::Leaderboard:
      return {728, 90};
    case AdBannerSize::Standard:
      break;
  }
  return {320, 50};
}

// A Standard banner at the Top of a 1280 × 720 screen gets x = (1280 - 320) / 2 = 480 and y = 720
// - 50 = 670.
Rect AdBanner::ScreenRect(const Vector2& screen) const {
  Vector2 size = Dimensions(Size);
  float y = Position == AdBannerPosition::Top ? screen.y - size.y : 0.0f;
  return {(screen.x - size.x) / 2, y, size.x, size.y};
}

}  // namespace engine
