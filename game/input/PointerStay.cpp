/*
 * Pointer down and up only switch a flag, and only for the finger that owns the button; Update
 * raises the event while it is set.
 */
#include "game/input/PointerStay.h"

namespace Warden {

void PointerStay::OnPointerDown(const engine::PointerEventData& data) {
  if (_finger.Take(data)) _isPointerStay = true;
}
void PointerStay::OnPointerUp(const engine::PointerEventData& data) {
  if (_finger.Release(data)) _isPointerStay = false;
}
void PointerStay::OnDisable() {
  _finger.Reset();
  _isPointerStay = false;
}

void PointerStay::Update() {
  if (_isPointerStay) pointerStayEvent.Raise();
}

}  // namespace Warden
