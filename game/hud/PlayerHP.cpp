/*
 * Repaints the health bar on PlayerChangedHP, reading the player's current values since the event
 * carries none, and ties the panel's visibility to the state of the mission.
 */
#include "game/hud/PlayerHP.h"

#include "game/core/Events.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {

using Corvid::Events;

namespace {
Corvid::Event<>* const kShow[] = {&Events::SceneLoaded, &Events::GameResumed, &Events::PlayerRevived};
Corvid::Event<>* const kHide[] = {&Events::GamePaused, &Events::PlayerDied,    &Events::GameVictory,
                                  &Events::GameDefeat, &Events::GameCompleted, &Events::GameFinished};
}  // namespace

MissionPanel::EventList PlayerHP::ShowEvents() const { return kShow; }
MissionPanel::EventList PlayerHP::HideEvents() const { return kHide; }

void PlayerHP::Subscribe() {
  MissionPanel::Subscribe();
  subscriptions.Add(Events::PlayerChangedHP, this, &PlayerHP::OnPlayerChangedHP);
}

void PlayerHP::OnPlayerChangedHP() {
  PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  if (!player || !healthBar) return;
  // The limit is an absolute amount, not a share of the maximum: 30 of 200 is red, while 31 of 40
  // is green.
  healthBar->SetColor(player->hp <= LowHP ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 0, 1));
  healthBar->SetFillAmount(player->hp / player->GetMaxHP());
}

}  // namespace Warden
