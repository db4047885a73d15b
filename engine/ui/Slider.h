#pragma once
// A value between a minimum and a maximum, set in code or by pressing and dragging along the
// slider's rectangle. Optional fill and handle rectangles follow the value through their anchors.
#include "engine/core/Behaviour.h"
#include "engine/core/Notification.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Behaviour, public IPointerDownHandler, public IDragHandler {
 public:
  /// Raised with the new value whenever it changes (not by SetValueWithoutNotify).
  Notification<float> onValueChanged;
  /// Which way the value grows along the rectangle.
  SliderDirection Direction = SliderDirection::LeftToRight;
  /// Stretched from the start edge to the value (its anchors are rewritten).
  Ref<RectTransform> FillRect;
  /// Placed at the value (its anchors are rewritten).
  Ref<RectTransform> HandleRect;

  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  /// Sets the range (min above max is refused with an error) and re-clamps the value.
  void SetRange(float min, float max);
  bool WholeNumbers() const { return _wholeNumbers; }
  /// Rounds the value to whole numbers from now on.
  void SetWholeNumbers(bool whole);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  float Value() const { return _value; }
  /// Clamped to the range (rounded with whole numbers); notifies when it changed.
  void SetValue(float value);
  /// As SetValue without onValueChanged.
  void SetValueWithoutNotify(float value);
  /// The value as 0..1 along the range.
  float NormalizedValue() const;
  /// Sets the value from 0..1 along the range (clamped).
  void SetNormalizedValue(float t);

  /// Pressing and dragging set the value from the pointer's place along the rectangle.
  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  /// The value follows the pointer from the first pixel of motion.
  bool UsesDragThreshold() const override { return false; }

 private:
  void Set(float value, bool notify);
  float Conform(float value) const;
  void SetFromPointer(const PointerEventData& data);
  void UpdateVisuals();

  float _min = 0;
  float _max = 1;
  float _value = 0;
  bool _wholeNumbers = false;
  bool _interactable = true;
};

}  // namespace engine
