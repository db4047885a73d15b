#pragma once
// A set of toggles of which at most one is on.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  /// Whether clicking the on toggle may leave the group with none on.
  bool AllowSwitchOff = false;

  /// The toggle that is on, or null.
  Toggle* ActiveToggle() const;
  bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
  /// Turns every member off (with notification).
  void SetAllTogglesOff();

 private:
  friend class Toggle;
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  void TurnOthersOff(Toggle* keep);

  std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
