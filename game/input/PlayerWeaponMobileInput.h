#pragma once
// The weapon touch group: fire, reload, aim and the automatic-fire switch; shown only while the
// player holds a weapon on foot.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/mission/MissionPanel.h"

namespace Warden {

class PlayerWeapon;

class PlayerWeaponMobileInput : public MissionPanel {
 public:
  /// The check mark of the automatic-fire switch.
  engine::Ref<engine::GameObject> autoShotCheckImg;

  /// Binds the show test and the hides.
  void Subscribe() override;
  /// Shows when there is no player, or the player is neither driving nor unarmed.
  void NeedShow();
  /// Applies the saved automatic-fire switch.
  void OnStartShowing() override;
  /// The player dropped a weapon: hides.
  void OnPlayerDropWeapon(PlayerWeapon* weapon);

  /// Raises FireRequested (every frame the fire button is held).
  void OnFireStay();
  /// Raises ReloadRequested.
  void OnReloadClick();
  /// Raises AimActivateRequested.
  void OnAimActivateClick();
  /// Click sound, then flips, shows and saves the automatic-fire switch.
  void OnAutoshootValueChanged();

 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;

 private:
  void ApplyAutoShoot(bool on);
};

}  // namespace Warden
