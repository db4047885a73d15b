#include "game/input/PointerStay.h"

namespace Warden {

void PointerStay::OnPointerDown(const engine::PointerEventData&) { _isPointerStay = true; }
void PointerStay::OnPointerUp(const engine::PointerEventData&) { _isPointerStay = false; }

void PointerStay::Update() {
  if (_isPointerStay) pointerStayEvent.Raise();
}

}  // namespace Warden
