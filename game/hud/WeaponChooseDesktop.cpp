/*
 * Opens the chooser on a start request if the cursor is not locked, and hides it on the finish
 * request. Hiding sends selectedButtonId, as it stands at that moment, as the swap request.
 */
#include "game/hud/WeaponChooseDesktop.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/core/Events.h"

namespace Warden {

using Corvid::Events;

namespace {
Corvid::Event<>* const kHide[] = {&Events::WeaponChooseFinishRequest};
}  // namespace

// The list is empty because a plain show event would bypass the cursor check; Subscribe routes the
// start request through OnWeaponChooseStartRequest instead.
MissionPanel::EventList WeaponChooseDesktop::ShowEvents() const { return {}; }
MissionPanel::EventList WeaponChooseDesktop::HideEvents() const { return kHide; }

void WeaponChooseDesktop::Subscribe() {
  WeaponChoose::Subscribe();
  subscriptions.Add(Events::WeaponChooseStartRequest, this, &WeaponChooseDesktop::OnWeaponChooseStartRequest);
}

void WeaponChooseDesktop::OnWeaponChooseStartRequest() {
  if (GetEngine().GetService<engine::Input>().CursorLockState() != engine::CursorLockMode::Locked) Show();
}

void WeaponChooseDesktop::OnStartHiding() { Events::SwapWeaponRequested.Call(selectedButtonId); }

}  // namespace Warden
