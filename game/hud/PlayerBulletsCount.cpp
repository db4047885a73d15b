/*
 * Shows the ammunition of the weapon in the player's hands. Its events fall into three groups:
 * plain shows and hides, handed to the base panel through ShowEvents and HideEvents; moments that
 * need a look at the player first, sent to TryShow; and changes of the count, which rewrite the
 * text and leave visibility alone.
 */
#include "game/hud/PlayerBulletsCount.h"

#include <fmt/format.h>

#include "game/core/Events.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerWeapon.h"

namespace Warden {

using Corvid::Events;

namespace {
Corvid::Event<>* const kShow[] = {&Events::PlayerRevived, &Events::PlayerShowWeapon};
Corvid::Event<>* const kHide[] = {&Events::GamePaused,       &Events::PlayerDied,  &Events::PlayerGetInVehicle,
                                  &Events::PlayerHideWeapon, &Events::GameVictory, &Events::GameDefeat,
                                  &Events::GameCompleted,    &Events::GameFinished};
// Resuming the game or leaving a vehicle does not prove that a weapon is in hand, so these two go
// through TryShow instead of kShow.
Corvid::Event<>* const kTryShow[] = {&Events::GameResumed, &Events::PlayerGetOutVehicle};
Corvid::Event<>* const kRecount[] = {&Events::PlayerReloaded, &Events::PlayerFire, &Events::GotAmmoPackLoot};
}  // namespace

MissionPanel::EventList PlayerBulletsCount::ShowEvents() const { return kShow; }
MissionPanel::EventList PlayerBulletsCount::HideEvents() const { return kHide; }

void PlayerBulletsCount::Subscribe() {
  MissionPanel::Subscribe();
  for (auto* e : kTryShow) subscriptions.Add(*e, this, &PlayerBulletsCount::TryShow);
  for (auto* e : kRecount) subscriptions.Add(*e, this, &PlayerBulletsCount::UpdateWeaponCountText);
  subscriptions.Add(Events::PlayerDropWeapon, this, &PlayerBulletsCount::PlayerDropWeapon);
}

void PlayerBulletsCount::OnStartShowing() { UpdateWeaponCountText(); }

void PlayerBulletsCount::TryShow() {
  PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  if (player && !player->IsDrivingVehicle && player->CurrentWeaponBehaviour())
    Show();
  else
    Hide();
}

void PlayerBulletsCount::PlayerDropWeapon(PlayerWeapon*) { Hide(); }

void PlayerBulletsCount::UpdateWeaponCountText() {
  PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  PlayerWeapon* weapon = player ? player->CurrentWeaponBehaviour() : nullptr;
  // With no weapon in hand the previous text stays as it was.
  if (!weapon || !bulletsCountText) return;
  // The reserve comes first: 90 rounds in reserve with 30 in the magazine read "90/30".
  bulletsCountText->SetText(fmt::format("{0}/{1}", weapon->BulletsAmount, weapon->BulletsInMag));
}

}  // namespace Warden
