/*
 * Tracks member toggles and switches off all but one on request; toggles register themselves
 * through SetGroup.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle* toggle) {
  if (std::find(_toggles.begin(), _toggles.end(), toggle) == _toggles.end()) _toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
  // Also sweeps out references that have become empty.
  std::erase_if(_toggles, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (const auto& t : _toggles)
    if (t && t->IsOn()) return t.Get();
  return nullptr;
}

void ToggleGroup::TurnOthersOff(Toggle* keep) {
  // Copy: a listener may change membership while we walk.
  auto members = _toggles;
  // Members switched off here do not call back into the group, since Toggle::Set does that just
  // when turning on.
  for (auto& t : members)
    if (t && t.Get() != keep) t->SetIsOn(false);
}

void ToggleGroup::SetAllTogglesOff() { TurnOthersOff(nullptr); }

}  // namespace engine
