#include "game/vehicles/VehicleDetection.h"

#include "engine/core/GameObject.h"
#include "game/core/Events.h"

namespace Warden {

using Corvid::Events;
using Corvid::Handler;

void VehicleDetection::Subscribe() {
  Events::SceneLoaded += Handler(this, &VehicleDetection::Show);
  Events::PlayerDetectVehicle += Handler(this, &VehicleDetection::OnDetect);
  Events::PlayerUndetectVehicle += Handler(this, &VehicleDetection::OnUndetect);
  Events::PlayerGetInVehicle += Handler(this, &VehicleDetection::OnGetIn);
  Events::PlayerGetOutVehicle += Handler(this, &VehicleDetection::OnGetOut);
  Events::GameFinished += Handler(this, &VehicleDetection::Hide);
  Events::GameCompleted += Handler(this, &VehicleDetection::Hide);
  Events::GameVictory += Handler(this, &VehicleDetection::Hide);
  Events::GameDefeat += Handler(this, &VehicleDetection::Hide);
}

void VehicleDetection::Unsubscribe() {
  Events::SceneLoaded -= Handler(this, &VehicleDetection::Show);
  Events::PlayerDetectVehicle -= Handler(this, &VehicleDetection::OnDetect);
  Events::PlayerUndetectVehicle -= Handler(this, &VehicleDetection::OnUndetect);
  Events::PlayerGetInVehicle -= Handler(this, &VehicleDetection::OnGetIn);
  Events::PlayerGetOutVehicle -= Handler(this, &VehicleDetection::OnGetOut);
  Events::GameFinished -= Handler(this, &VehicleDetection::Hide);
  Events::GameCompleted -= Handler(this, &VehicleDetection::Hide);
  Events::GameVictory -= Handler(this, &VehicleDetection::Hide);
  Events::GameDefeat -= Handler(this, &VehicleDetection::Hide);
}

void VehicleDetection::OnStartShowing() {
  SetShown(getInVehichleUI, false);
  SetShown(getOutVehicleUI, false);
}

void VehicleDetection::OnUseVehicleClick() { Events::UseVehicleRequested.Call(); }

void VehicleDetection::OnDetect() { SetShown(getInVehichleUI, true); }

void VehicleDetection::OnUndetect() { SetShown(getInVehichleUI, false); }

void VehicleDetection::OnGetIn() {
  SetShown(getInVehichleUI, false);
  SetShown(getOutVehicleUI, true);
}

void VehicleDetection::OnGetOut() { SetShown(getOutVehicleUI, false); }

void VehicleDetection::SetShown(const engine::Ref<engine::GameObject>& button, bool shown) {
  if (engine::GameObject* g = button.Get()) g->SetActive(shown);
}

}  // namespace Warden
