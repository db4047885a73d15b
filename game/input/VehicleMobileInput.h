#pragma once
// The driving touch group: throttle, reverse, steering and brake, shown while the player drives.
#include "game/mission/MissionPanel.h"

namespace Warden {

class VehicleMobileInput : public MissionPanel {
 public:
  /// Also binds GameResumed to OnGameResumed.
  void Subscribe() override;
  /// Shows when the player drives.
  void OnGameResumed();

  /// Button handlers: each press sets its input, each release clears it.
  void OnVehicleFwdDown();
  void OnVehicleFwdUp();
  void OnVehicleBwdDown();
  void OnVehicleBwdUp();
  void OnVehicleRightDown();
  void OnVehicleRightUp();
  void OnVehicleLeftDown();
  void OnVehicleLeftUp();
  void OnBrakeDown();
  void OnBrakeUp();

 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;
};

}  // namespace Warden
