/*
 * Copies the on-screen stick into InputController each frame and turns button callbacks into game
 * events. The run button works through the stick as well: it changes the stick's values, and the
 * next Update carries them over. Showing follows the event lists, except on resume, which first
 * checks whether the player is driving.
 */
#include "game/input/PlayerMobileInput.h"

#include <fmt/format.h>

#include "game/core/Events.h"
#include "game/input/InputController.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {

using Corvid::Events;

namespace {
// GameResumed is left out because showing then depends on the player; Subscribe binds it
// separately.
Corvid::Event<>* const kShow[] = {&Events::SceneLoaded, &Events::PlayerGetOutVehicle};
Corvid::Event<>* const kHide[] = {&Events::GamePaused,  &Events::GameFinished, &Events::GameCompleted,
                                  &Events::GameVictory, &Events::GameDefeat,   &Events::PlayerGetInVehicle};
}  // namespace

MissionPanel::EventList PlayerMobileInput::ShowEvents() const { return kShow; }
MissionPanel::EventList PlayerMobileInput::HideEvents() const { return kHide; }

void PlayerMobileInput::Subscribe() {
  MissionPanel::Subscribe();
  subscriptions.Add(Events::GameResumed, this, &PlayerMobileInput::OnGameResumed);
}

// Looks the player up when the reference is empty and keeps it for later calls; the result can
// still be null.
PlayerBehaviour* PlayerMobileInput::Player() {
  if (!playerGrenadeSettings) playerGrenadeSettings = PlayerBehaviour::instance;
  return playerGrenadeSettings.Get();
}

void PlayerMobileInput::OnGameResumed() {
  PlayerBehaviour* player = Player();
  // Without a player the panel shows, as if on foot.
  if (!player || !player->IsDrivingVehicle) Show();
}

void PlayerMobileInput::OnStartShowing() {
  RefreshGrenadeCount();
  DelayAction(
      GrenadeRefreshDelay, [this] { RefreshGrenadeCount(); }, true);
}

void PlayerMobileInput::Update() {
  if (VirtualJoystick* stick = joystick.Get()) {
    // Written even when the stick is centred, so letting go stops the movement.
    InputController::SetHorizontalMovement(stick->HorizontalValue);
    InputController::SetVerticalMovement(stick->VerticalValue);
    InputController::SetIsRun(stick->IsRun);
  }
  RefreshGrenadeCount();
}

void PlayerMobileInput::RefreshGrenadeCount() {
  PlayerBehaviour* player = Player();
  if (player && grenadeCountText) grenadeCountText->SetText(fmt::format("{0}", player->grenadeSettings.totalGrenade));
}

void PlayerMobileInput::OnJumpClick() { Events::JumpRequested.Call(); }
void PlayerMobileInput::OnCrouchClick() { Events::CrouchRequested.Call(); }
void PlayerMobileInput::OnGrenadeThrowDown() { Events::GrenadeStartThrowRequest.Call(); }
void PlayerMobileInput::OnGrenadeThrowUp() { Events::GrenadeFinishThrowRequest.Call(); }
void PlayerMobileInput::OnWeaponChooseRequest() { Events::WeaponChooseStartRequest.Call(); }

// Writing to InputController here would not last, since Update overwrites it from the stick.
void PlayerMobileInput::OnRunStart() {
  if (VirtualJoystick* stick = joystick.Get()) {
    stick->VerticalValue = 1;
    stick->IsRun = true;
  }
}

void PlayerMobileInput::OnRunEnd() {
  if (VirtualJoystick* stick = joystick.Get()) {
    stick->VerticalValue = 0;
    stick->IsRun = false;
  }
}

}  // namespace Warden
