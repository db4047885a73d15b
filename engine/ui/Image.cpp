/*
 * Computes the geometry of a UI picture: the rectangle it covers and, for filled images, the part
 * or sector to draw. DrawRect is the base; FilledRect scales the fractions from FillFraction into
 * it, and RadialArc takes its centre.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Image::SetFillAmount(float amount) {
  // Refused up front because NaN fails every ordered comparison, so a clamp cannot be relied on to
  // remove it.
  if (std::isnan(amount)) {
    Log::Error("UI", "Image '" + gameObject()->Name + "': fill amount is not a number; keeping " +
                         std::to_string(_fillAmount));
    return;
  }
  _fillAmount = Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
  if (RectTransform* rt = gameObject()->rectTransform(); rt && _sprite.IsValid()) rt->SetSizeDelta(_sprite.Size());
}

Rect Image::DrawRect() const {
  RectTransform* rt = gameObject()->rectTransform();
  if (!rt) return {};
  Rect r = rt->CanvasRect();
  Vector2 size = _sprite.Size();
  // Also keeps zero sizes away from the divisions below.
  if (!PreserveAspect || !_sprite.IsValid() || size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  float spriteAspect = size.x / size.y;
  // A square sprite in a 200 x 100 rectangle becomes 100 wide; a pivot of 0.5 puts half of the
  // spare 100 on its left.
  if (r.width / r.height > spriteAspect) {
    float w = r.height * spriteAspect;
    return {r.x + (r.width - w) * rt->Pivot().x, r.y, w, r.height};
  }
  float h = r.width / spriteAspect;
  return {r.x, r.y + (r.height - h) * rt->Pivot().y, r.width, h};
}

Rect Image::FillFraction() const {
  if (Type != ImageType::Filled || Method == FillMethod::Radial360) return {0, 0, 1, 1};
  float f = _fillAmount;
  // Right and Top fills grow backwards from the far edge: 0.25 from the right gives (0.75, 0,
  // 0.25, 1).
  if (Method == FillMethod::Horizontal) return Origin == FillOrigin::Right ? Rect{1 - f, 0, f, 1} : Rect{0, 0, f, 1};
  return Origin == FillOrigin::Top ? Rect{0, 1 - f, 1, f} : Rect{0, 0, 1, f};
}

Rect Image::FilledRect() const {
  Rect r = DrawRect(), f = FillFraction();
  return {r.x + f.x * r.width, r.y + f.y * r.height, f.width * r.width, f.height * r.height};
}

RadialFillArc Image::RadialArc() const {
  float start = 0;
  switch (Origin) {
    case FillOrigin::Bottom:
      start = 270;
      break;
    case FillOrigin::Right:
      start = 0;
      break;
    case FillOrigin::Top:
      start = 90;
      break;
    case FillOrigin::Left:
      start = 180;
      break;
  }
  // A quarter fill clockwise from Top starts at 90 and sweeps -90, ending at +x.
  float sweep = 360 * _fillAmount;
  return {DrawRect().Center(), start, Clockwise ? -sweep : sweep};
}

}  // namespace engine
