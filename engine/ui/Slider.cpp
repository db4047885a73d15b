/*
 * Keeps a value inside a range and mirrors it in the anchors of the fill and handle. Code, range
 * changes and pointer input all end in Set, which conforms the value, stores it, redraws and then
 * notifies. Redrawing happens nowhere else, so a new Direction or rectangle shows at the next Set.
 */
#include "engine/ui/Slider.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Slider::SetRange(float min, float max) {
  // Written as a negated comparison so that a NaN bound is refused too.
  if (!(min <= max)) {
    Log::Error("UI", "Slider '" + gameObject()->Name + "': minimum " + std::to_string(min) + " is above maximum " +
                         std::to_string(max) + "; range unchanged");
    return;
  }
  _min = min;
  _max = max;
  // Even if the value survives unchanged, its place along the new range may differ, and Set moves
  // the visuals.
  Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
  _wholeNumbers = whole;
  Set(_value, true);
}

float Slider::Conform(float value) const {
  float v = Mathf::Clamp(value, _min, _max);
  return _wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float value, bool notify) {
  // NaN is unequal to everything, itself included, so the change test below would mean nothing.
  if (std::isnan(value)) {
    Log::Error("UI", "Slider '" + gameObject()->Name + "': value is not a number; ignored");
    return;
  }
  float v = Conform(value);
  // Compared after conforming: setting 5 on a 0..1 slider already at 1 raises nothing.
  bool changed = v != _value;
  _value = v;
  UpdateVisuals();
  // Raised last, so a listener reading the slider finds the new value and visuals in place.
  if (changed && notify) onValueChanged.Raise(_value);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

// An empty range reports 0 instead of dividing by zero.
float Slider::NormalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0; }

void Slider::SetNormalizedValue(float t) { SetValue(_min + (_max - _min) * Mathf::Clamp01(t)); }

void Slider::OnPointerDown(const PointerEventData& data) { SetFromPointer(data); }

void Slider::OnDrag(const PointerEventData& data) { SetFromPointer(data); }

void Slider::SetFromPointer(const PointerEventData& data) {
  RectTransform* rt = gameObject()->rectTransform();
  Vector2 local;
  if (!_interactable || !rt || !Canvas::ScreenToLocal(*rt, data.Position, local)) return;
  Rect r = rt->LocalRect();
  bool horizontal = Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft;
  float extent = horizontal ? r.width : r.height;
  if (extent <= 0) return;
  // Local points are relative to the pivot; measure from the start edge instead.
  float t = horizontal ? local.x / extent + rt->Pivot().x : local.y / extent + rt->Pivot().y;
  // With width 200, pivot 0.5 and local x 50, t is 0.25 + 0.5 = 0.75; right-to-left turns that
  // into 0.25.
  if (Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
  float t = NormalizedValue();
  bool horizontal = Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft;
  bool reversed = Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
  int axis = horizontal ? 0 : 1;
  if (RectTransform* fill = FillRect.Get()) {
    Vector2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
    // At t = 0.3 the fill spans 0..0.3, or 0.7..1 when reversed. Anchors on the other axis keep
    // their values.
    lo[axis] = reversed ? 1 - t : 0;
    hi[axis] = reversed ? 1 : t;
    fill->SetAnchorMin(lo);
    fill->SetAnchorMax(hi);
  }
  if (RectTransform* handle = HandleRect.Get()) {
    Vector2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
    lo[axis] = hi[axis] = reversed ? 1 - t : t;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
  }
}

}  // namespace engine
