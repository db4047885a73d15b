#include "game/hud/WeaponChooseDesktop.h"

#include "game/core/Events.h"

namespace Warden {

using Corvid::Events;

namespace {
Corvid::Event<>* const kShow[] = {&Events::WeaponChooseStartRequest};
Corvid::Event<>* const kHide[] = {&Events::WeaponChooseFinishRequest};
}  // namespace

MissionPanel::EventList WeaponChooseDesktop::ShowEvents() const { return kShow; }
MissionPanel::EventList WeaponChooseDesktop::HideEvents() const { return kHide; }

void WeaponChooseDesktop::OnStartHiding() { Events::SwapWeaponRequested.Call(selectedButtonId); }

}  // namespace Warden
