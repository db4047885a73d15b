#pragma once
// Base of the visible UI elements (Image, Text): a colour and whether it takes pointer hits.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

/// Index of the "UI" layer every canvas object lives on.
inline constexpr int UILayer = 5;

class Graphic : public Behaviour {
 public:
  /// Puts the element on the "UI" layer.
  void Awake() override { gameObject()->Layer = UILayer; }
  /// Tint of the element (multiplies its sprite; alpha fades it).
  Color GetColor() const { return _color; }
  void SetColor(const Color& c) { _color = c; }
  /// Whether pointer events can land on this element (it is a hit-test target).
  bool ReceivesPointer() const { return _receivesPointer; }
  void SetReceivesPointer(bool receives) { _receivesPointer = receives; }

 private:
  Color _color = Color::White();
  bool _receivesPointer = true;
};

}  // namespace engine
