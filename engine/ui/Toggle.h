#pragma once
// An on/off switch flipped by a click; in a group, turning one on turns the others off.
#include "engine/core/Behaviour.h"
#include "engine/core/Notification.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class ToggleGroup;

class Toggle : public Behaviour, public IPointerClickHandler {
 public:
  /// Raised with the new state whenever it changes (not by SetIsOnWithoutNotify).
  Notification<bool> onValueChanged;
  /// Shown (enabled) while on, hidden while off.
  Ref<Graphic> Checkmark;

  bool IsOn() const { return _isOn; }
  /// Sets the state; notifies when it changed; turning on turns the group's others off.
  void SetIsOn(bool on);
  /// As SetIsOn without onValueChanged (the group still follows).
  void SetIsOnWithoutNotify(bool on);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  ToggleGroup* Group() const { return _group.Get(); }
  /// Joins a group (null leaves it); joining while on turns the group's other toggles off.
  void SetGroup(ToggleGroup* group);

  /// Flips the state; in a group that allows no switch-off, an on toggle stays on.
  void OnPointerClick(const PointerEventData& data) override;
  /// Leaves its group.
  void OnDestroy() override;

 private:
  void Set(bool on, bool notify);

  bool _isOn = false;
  bool _interactable = true;
  Ref<ToggleGroup> _group;
};

}  // namespace engine
