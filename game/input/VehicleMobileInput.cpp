/*
 * Translates the driving buttons into values on the static InputController and decides when their
 * panel is visible. Plain show and hide events are given to MissionPanel as two lists, while
 * resuming has its own handler because it depends on the player's state. The handlers keep no
 * state of their own.
 */
#include "game/input/VehicleMobileInput.h"

#include "game/core/Events.h"
#include "game/input/InputController.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {

using Corvid::Events;

namespace {
// GameResumed is left out of this list because it needs a test first: a player on foot must not
// get the driving buttons.
Corvid::Event<>* const kShow[] = {&Events::PlayerGetInVehicle};
Corvid::Event<>* const kHide[] = {&Events::PlayerGetOutVehicle, &Events::GamePaused,  &Events::GameFinished,
                                  &Events::GameCompleted,       &Events::GameVictory, &Events::GameDefeat};
}  // namespace

MissionPanel::EventList VehicleMobileInput::ShowEvents() const { return kShow; }
MissionPanel::EventList VehicleMobileInput::HideEvents() const { return kHide; }

void VehicleMobileInput::Subscribe() {
  MissionPanel::Subscribe();
  subscriptions.Add(Events::GameResumed, this, &VehicleMobileInput::OnGameResumed);
}

void VehicleMobileInput::OnGameResumed() {
  PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  // Pausing hid the panel, so it has to come back here; without a player, or with one on foot, it
  // stays as it is.
  if (player && player->IsDrivingVehicle) Show();
}

// Forward and backward write the same axis, as do right and left, so the latest press or release
// decides its value.
void VehicleMobileInput::OnVehicleFwdDown() { InputController::SetVerticalMovement(1); }
void VehicleMobileInput::OnVehicleFwdUp() { InputController::SetVerticalMovement(0); }
void VehicleMobileInput::OnVehicleBwdDown() { InputController::SetVerticalMovement(-1); }
void VehicleMobileInput::OnVehicleBwdUp() { InputController::SetVerticalMovement(0); }
void VehicleMobileInput::OnVehicleRightDown() { InputController::SetHorizontalMovement(1); }
void VehicleMobileInput::OnVehicleRightUp() { InputController::SetHorizontalMovement(0); }
void VehicleMobileInput::OnVehicleLeftDown() { InputController::SetHorizontalMovement(-1); }
void VehicleMobileInput::OnVehicleLeftUp() { InputController::SetHorizontalMovement(0); }
void VehicleMobileInput::OnBrakeDown() { InputController::SetIsBrakePressed(true); }
void VehicleMobileInput::OnBrakeUp() { InputController::SetIsBrakePressed(false); }

}  // namespace Warden
