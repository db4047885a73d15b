#include "content/prefabs/hud/HoldButton.h"

#include "engine/ui/Image.h"

namespace content {

void HoldButton::OnPointerDown(const engine::PointerEventData&) {
  if (auto* image = GetComponent<engine::Image>()) {
    _normal = image->GetColor();
    image->SetColor(engine::Mathf::Lerp(_normal, engine::Color(0.45f, 0.55f, 0.3f, _normal.a), 0.7f));
  }
  _held = true;
  if (onDown) onDown();
}

void HoldButton::OnPointerUp(const engine::PointerEventData&) { Release(); }

void HoldButton::OnDisable() { Release(); }

void HoldButton::Release() {
  if (!_held) return;
  _held = false;
  if (auto* image = GetComponent<engine::Image>()) image->SetColor(_normal);
  if (onUp) onUp();
}

}  // namespace content
