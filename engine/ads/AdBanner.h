#pragma once
// A banner the ad network has loaded: what a renderer draws and where.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace engine {

/// Banner formats, by their size in pixels.
enum class AdBannerSize {
  Standard,     ///< 320 × 50
  Large,        ///< 320 × 90
  Rectangle,    ///< 300 × 250
  Leaderboard,  ///< 728 × 90
};

/// The screen edge a banner sits on, centred horizontally.
enum class AdBannerPosition { Top, Bottom };

struct AdBanner {
  /// What every house banner says.
  static constexpr const char* HouseText = "Sponsored: Corvid Games";

  std::string Placement;
  AdBannerSize Size = AdBannerSize::Standard;
  AdBannerPosition Position = AdBannerPosition::Top;
  std::string Text = HouseText;
  /// Whether it is on screen.
  bool Visible = false;

  /// Width and height of `size` (pixels).
  static Vector2 Dimensions(AdBannerSize size);
  /// Its rectangle on a screen of `screen` pixels, y up from the bottom-left corner.
  Rect ScreenRect(const Vector2& screen) const;
};

}  // namespace engine
