#pragma once
// The ammunition counter, "reserve/magazine" of the weapon in the hands; shown while one is held.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/mission/MissionPanel.h"

namespace Warden {

class PlayerWeapon;

class PlayerBulletsCount : public MissionPanel {
 public:
  /// The counter.
  engine::Ref<engine::Text> bulletsCountText;

  /// Binds the shows and hides, TryShow, the drop and the count refreshes.
  void Subscribe() override;
  /// Refreshes the counter.
  void OnStartShowing() override;
  /// Shows when the player exists, is not driving and holds a weapon; hides otherwise.
  void TryShow();
  /// The player dropped a weapon: hides.
  void PlayerDropWeapon(PlayerWeapon* weapon);
  /// Text = reserve and magazine of the current weapon as "{0}/{1}".
  void UpdateWeaponCountText();

 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;
};

}  // namespace Warden
