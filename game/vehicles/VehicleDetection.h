#pragma once
// The on-screen get-in and get-out buttons: get-in while a vehicle is offered, get-out while
// driving; the whole element goes when the mission ends.
#include "engine/core/Object.h"
#include "game/core/CanvasElement.h"

namespace engine {
class GameObject;
}

namespace Warden {

class VehicleDetection : public Corvid::CanvasElement {
 public:
  /// The get-in button.
  engine::Ref<engine::GameObject> getInVehichleUI;
  /// The get-out button.
  engine::Ref<engine::GameObject> getOutVehicleUI;

  /// Either button was pressed: raises UseVehicleRequested.
  void OnUseVehicleClick();

  void Subscribe() override;
  /// Both buttons start hidden.
  void OnStartShowing() override;

 private:
  void OnDetect();
  void OnUndetect();
  void OnGetIn();
  void OnGetOut();
  static void SetShown(const engine::Ref<engine::GameObject>& button, bool shown);
};

}  // namespace Warden
