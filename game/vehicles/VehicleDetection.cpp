/*
 * Switches the get-in and get-out buttons by following game events, and raises the use request
 * when one is pressed. A press changes no button itself: they switch once the get-in or get-out
 * event comes back. Loading a scene shows the whole element, and several mission-ending events
 * hide it.
 */
#include "game/vehicles/VehicleDetection.h"

#include "engine/core/GameObject.h"
#include "game/core/Events.h"

namespace Warden {

using Corvid::Events;

void VehicleDetection::Subscribe() {
  subscriptions.Add(Events::SceneLoaded, this, &VehicleDetection::Show);
  subscriptions.Add(Events::PlayerDetectVehicle, this, &VehicleDetection::OnDetect);
  subscriptions.Add(Events::PlayerUndetectVehicle, this, &VehicleDetection::OnUndetect);
  subscriptions.Add(Events::PlayerGetInVehicle, this, &VehicleDetection::OnGetIn);
  subscriptions.Add(Events::PlayerGetOutVehicle, this, &VehicleDetection::OnGetOut);
  subscriptions.Add(Events::GameFinished, this, &VehicleDetection::Hide);
  subscriptions.Add(Events::GameCompleted, this, &VehicleDetection::Hide);
  subscriptions.Add(Events::GameVictory, this, &VehicleDetection::Hide);
  subscriptions.Add(Events::GameDefeat, this, &VehicleDetection::Hide);
}

void VehicleDetection::OnStartShowing() {
  SetShown(getInVehichleUI, false);
  SetShown(getOutVehicleUI, false);
}

// Both buttons send the same request; PlayerVehicleAbility chooses between boarding and leaving by
// whether the player is driving.
void VehicleDetection::OnUseVehicleClick() { Events::UseVehicleRequested.Call(); }

void VehicleDetection::OnDetect() { SetShown(getInVehichleUI, true); }

void VehicleDetection::OnUndetect() { SetShown(getInVehichleUI, false); }

// Get-in is hidden here because detection is not checked while driving, so no undetect event would
// do it.
void VehicleDetection::OnGetIn() {
  SetShown(getInVehichleUI, false);
  SetShown(getOutVehicleUI, true);
}

void VehicleDetection::OnGetOut() { SetShown(getOutVehicleUI, false); }

// A button that is not set is skipped.
void VehicleDetection::SetShown(const engine::Ref<engine::GameObject>& button, bool shown) {
  if (engine::GameObject* g = button.Get()) g->SetActive(shown);
}

}  // namespace Warden
