/*
 * Turns one finger's drags into look values for a reader to collect. OnDrag overwrites both axes
 * with the newest scaled delta, and the getters hand it out through Once, which compares it with
 * the value last read. The aiming events switch between two stored multipliers; scaling happens at
 * drag time, so a delta already stored keeps its old scale.
 */
#include "game/input/Touchpad.h"

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "game/core/Events.h"
#include "game/mission/SaveLoad.h"

namespace Warden {

using Corvid::Events;

void Touchpad::Awake() {
  if (_saveData) {
    _sensitivity = SaveLoad::TouchpadSensitivity();
    _scopeSensitivity = SaveLoad::TouchpadAimingSensitivity();
  }
  // Must follow the load above, so that the first drag already uses the saved value.
  _currentSensitivity = _sensitivity;
  engine::Graphic* image = GetComponent<engine::Graphic>();
  if (!image || !image->ReceivesPointer())
    engine::Log::Error("Input", "Touchpad: UI gameObject raycast value has to be true.");
  subscriptions.Add(Events::PlayerAimActivated, this, &Touchpad::OnPlayerAimActivated);
  subscriptions.Add(Events::PlayerAimDeactivated, this, &Touchpad::OnPlayerAimDeactivated);
}

void Touchpad::OnDestroy() { subscriptions.Clear(); }

void Touchpad::OnPlayerAimActivated() {
  _aiming = true;
  _currentSensitivity = _scopeSensitivity;
}
void Touchpad::OnPlayerAimDeactivated() {
  _aiming = false;
  _currentSensitivity = _sensitivity;
}

void Touchpad::SetSensitivities(float normal, float aiming) {
  _sensitivity = normal;
  _scopeSensitivity = aiming;
  // _aiming records the mode, so settings changed in the middle of aiming apply without waiting
  // for another aiming event.
  _currentSensitivity = _aiming ? aiming : normal;
}

void Touchpad::OnPointerDown(const engine::PointerEventData& data) {
  if (_finger.Take(data)) _isPressed = true;
}

void Touchpad::OnDrag(const engine::PointerEventData& data) {
  if (!_finger.Holds(data)) return;
  // A 10-pixel drag at sensitivity 25 stores 10 × 0.01 × 25 = 2.5, replacing the previous delta
  // rather than adding to it.
  _horizontalValue = data.Delta.x * 0.01f * _currentSensitivity;
  _verticalValue = data.Delta.y * 0.01f * _currentSensitivity;
}

void Touchpad::OnPointerUp(const engine::PointerEventData& data) {
  if (_finger.Release(data)) Release();
}

void Touchpad::OnDisable() {
  _finger.Reset();
  Release();
}

void Touchpad::Release() {
  _isPressed = false;
  _horizontalValue = _verticalValue = 0;
}

// Drags arrive only when the finger moves, so a value read twice is a finger at rest.
float Touchpad::Once(float value, float& previous) {
  if (value == previous) return 0;
  previous = value;
  return value;
}

float Touchpad::HorizontalValue() { return Once(_horizontalValue, _previousHorizontalValue); }
float Touchpad::VerticalValue() { return Once(_verticalValue, _previousVerticalValue); }

}  // namespace Warden
