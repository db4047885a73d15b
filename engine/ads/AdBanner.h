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

/// A house banner: the network fills it with its own text.
struct AdBanner {
  /// What every house banner says.
  static constexpr const char* HouseText = "Sponsored: Corvid Games";

  /// Placement it was loaded for.
  std::string Placement;
  /// Format, which fixes its size.
  AdBannerSize Size = AdBannerSize::Standard;
  /// Screen edge it sits on.
  AdBannerPosition Position = AdBannerPosition::Top;
  /// The line of text it shows.
  std::string Text = HouseText;
  /// Whether it is on screen.
  bool Visible = false;

  /// Width and height of `size` (pixels).
  static Vector2 Dimensions(AdBannerSize size);
  /// Its rectangle on a screen of `screen` pixels, y up from the bottom-left corner.
  Rect ScreenRect(const Vector2& screen) const;
};

}  // namespace engine
