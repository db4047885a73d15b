/*
 * Turns one finger's press and release into onDown and onUp, tinting the image between them;
 * pointer-up and disabling share Release.
 */
#include "content/prefabs/hud/HoldButton.h"

#include "engine/ui/Image.h"

namespace content {

void HoldButton::OnPointerDown(const engine::PointerEventData& data) {
  if (!_finger.Take(data)) return;
  if (auto* image = GetComponent<engine::Image>()) {
    _normal = image->GetColor();
    image->SetColor(engine::Mathf::Lerp(_normal, engine::Color(0.45f, 0.55f, 0.3f, _normal.a), 0.7f));
  }
  if (onDown) onDown();
}

void HoldButton::OnPointerUp(const engine::PointerEventData& data) {
  if (_finger.Holds(data)) Release();
}

void HoldButton::OnDisable() {
  if (_finger.IsHeld()) Release();
}

void HoldButton::Release() {
  // The finger is let go before onUp runs, so an onUp that hides the button doesn't release it
  // twice through OnDisable.
  _finger.Reset();
  if (auto* image = GetComponent<engine::Image>()) image->SetColor(_normal);
  if (onUp) onUp();
}

}  // namespace content
