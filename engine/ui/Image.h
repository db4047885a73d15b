#pragma once
// A UI picture: a sprite (or a flat colour when none) drawn simple, sliced or partly filled.
#include "engine/core/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType {
  Simple,  ///< the sprite stretched over the rectangle
  Sliced,  ///< borders kept, centre stretched
  Filled,  ///< only the part given by the fill amount is drawn
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Where a fill starts. Horizontal fills use Left/Right (others mean Left), vertical fills
/// Bottom/Top (others mean Bottom); radial fills start at any of the four edges.
enum class FillOrigin { Bottom, Right, Top, Left };

/// The drawn sector of a radial fill.
struct RadialFillArc {
  /// Centre of the sector in canvas units.
  Vector2 Center{0};
  /// Direction of the start edge, degrees counter-clockwise from +x.
  float StartDegrees = 0;
  /// Signed sweep in degrees: positive counter-clockwise, negative clockwise; |sweep| = 360 × fill.
  float SweepDegrees = 0;
};

class Image : public Graphic {
 public:
  /// How the sprite covers the rectangle.
  ImageType Type = ImageType::Simple;
  /// Direction of a filled image's fill.
  FillMethod Method = FillMethod::Horizontal;
  /// Edge a filled image's fill starts from.
  FillOrigin Origin = FillOrigin::Left;
  /// Radial fills run clockwise (true) or counter-clockwise.
  bool Clockwise = true;
  /// Keep the sprite's aspect ratio inside the rectangle, centred.
  bool PreserveAspect = false;

  /// The picture; an invalid sprite draws a flat rectangle in the colour.
  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(const Sprite& sprite) { _sprite = sprite; }
  /// Part drawn by a filled image, 0..1.
  float FillAmount() const { return _fillAmount; }
  /// Clamped to 0..1; NaN is refused with an error.
  void SetFillAmount(float amount);
  /// Sets the rectangle's size to the sprite's size in texels.
  void SetNativeSize();

  /// The rectangle drawn into, in canvas units (narrowed when preserving the aspect).
  Rect DrawRect() const;
  /// For filled linear images, the drawn part as fractions of DrawRect (x, y, w, h in 0..1);
  /// the whole (0, 0, 1, 1) for other types.
  Rect FillFraction() const;
  /// The drawn part of DrawRect in canvas units (see FillFraction).
  Rect FilledRect() const;
  /// The sector drawn by a radial fill.
  RadialFillArc RadialArc() const;

 private:
  Sprite _sprite;
  float _fillAmount = 1;
};

}  // namespace engine
