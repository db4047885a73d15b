/*
 * Flips an on/off state by code or click, keeps the checkmark in step and has the group switch the
 * others off.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  // Done before the early return, so setting the current state again still corrects the checkmark.
  if (Graphic* mark = Checkmark.Get()) mark->SetEnabled(on);
  if (on == _isOn) return;
  // Stored before the group and listeners are called, so they already see this toggle as on.
  _isOn = on;
  if (on)
    if (ToggleGroup* group = _group.Get()) group->TurnOthersOff(this);
  if (notify) onValueChanged.Raise(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = _group.Get()) old->Unregister(this);
  _group = group;
  if (!group) return;
  group->Register(this);
  if (_isOn) group->TurnOthersOff(this);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!_interactable || !IsActiveAndEnabled()) return;
  ToggleGroup* group = _group.Get();
  // Blocks clicks alone; SetIsOn(false) from code still works.
  if (_isOn && group && !group->AllowSwitchOff) return;
  SetIsOn(!_isOn);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* group = _group.Get()) group->Unregister(this);
}

}  // namespace engine
