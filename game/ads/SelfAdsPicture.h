#pragma once
// A downloaded picture prepared for a cross-promotion slot.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/net/RgbaImage.h"

namespace Warden {

/// The pixels of one picture and the region shown: the whole texture, pivot at its lower-left
/// corner. Copies share the pixels.
struct SelfAdsPicture {
  /// Pixels per world unit of every prepared picture.
  static constexpr float DefaultPixelsPerUnit = 0.01f;

  /// The texture; null for "no picture".
  std::shared_ptr<const engine::RgbaImage> Texture;
  /// Region of the texture in texels, y up from its bottom-left.
  engine::Rect Region;
  /// Pivot as a fraction of the region (0, 0 is the lower-left corner).
  engine::Vector2 Pivot{0, 0};
  /// Texels per world unit.
  float PixelsPerUnit = DefaultPixelsPerUnit;

  /// Whether it holds a picture.
  bool IsValid() const { return Texture != nullptr; }
  /// A picture covering the whole of `image`.
  static SelfAdsPicture FromImage(engine::RgbaImage image);
};

}  // namespace Warden
