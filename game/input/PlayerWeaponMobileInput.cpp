/*
 * Shows the weapon buttons only to a player who is on foot and armed, and turns their callbacks
 * into game events. The auto-shoot choice lives in SaveLoad; ApplyAutoShoot copies it to the check
 * mark and the player's component, both on a toggle and whenever the panel starts showing.
 */
#include "game/input/PlayerWeaponMobileInput.h"

#include "game/core/Events.h"
#include "game/mission/SaveLoad.h"
#include "game/mission/SoundManager.h"
#include "game/player/PlayerAutoshoot.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {

using Corvid::Events;

namespace {
Corvid::Event<>* const kNeedShow[] = {&Events::SceneLoaded, &Events::GameResumed, &Events::PlayerGetOutVehicle,
                                      &Events::PlayerShowWeapon};
Corvid::Event<>* const kHide[] = {&Events::PlayerHideWeapon,  &Events::GamePaused,  &Events::GameFinished,
                                  &Events::GameCompleted,     &Events::GameVictory, &Events::GameDefeat,
                                  &Events::PlayerGetInVehicle};
}  // namespace

// Empty because the base would show the panel unconditionally; the events in kNeedShow go through
// NeedShow instead.
MissionPanel::EventList PlayerWeaponMobileInput::ShowEvents() const { return {}; }
MissionPanel::EventList PlayerWeaponMobileInput::HideEvents() const { return kHide; }

void PlayerWeaponMobileInput::Subscribe() {
  MissionPanel::Subscribe();
  for (auto* e : kNeedShow) subscriptions.Add(*e, this, &PlayerWeaponMobileInput::NeedShow);
  subscriptions.Add(Events::PlayerDropWeapon, this, &PlayerWeaponMobileInput::OnPlayerDropWeapon);
}

void PlayerWeaponMobileInput::NeedShow() {
  PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  // Without a player there is nothing to check, and the panel shows.
  if (!player || (!player->IsDrivingVehicle && !player->IsUnarmedMode)) Show();
}

void PlayerWeaponMobileInput::OnPlayerDropWeapon(PlayerWeapon*) { Hide(); }

// Applied again on showing, so a player who did not exist at the last toggle still gets the saved
// choice.
void PlayerWeaponMobileInput::OnStartShowing() { ApplyAutoShoot(SaveLoad::IsAutoShoot()); }

void PlayerWeaponMobileInput::ApplyAutoShoot(bool on) {
  if (autoShotCheckImg) autoShotCheckImg->SetActive(on);
  SaveLoad::SetIsAutoShoot(on);
  PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  // A missing player or component is skipped; the choice is already saved by then.
  if (PlayerAutoshoot* autoshoot = player ? player->GetComponent<PlayerAutoshoot>() : nullptr)
    autoshoot->isEnabled = on;
}

void PlayerWeaponMobileInput::OnAutoshootValueChanged() {
  SoundManager::PlayClip(SoundManager::ClipName::ClickBtnSound);
  // Flips the saved value rather than reading the check mark.
  ApplyAutoShoot(!SaveLoad::IsAutoShoot());
}

void PlayerWeaponMobileInput::OnFireStay() { Events::FireRequested.Call(); }
void PlayerWeaponMobileInput::OnReloadClick() { Events::ReloadRequested.Call(); }
void PlayerWeaponMobileInput::OnAimActivateClick() { Events::AimActivateRequested.Call(); }

}  // namespace Warden
