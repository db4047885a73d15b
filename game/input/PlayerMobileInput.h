#pragma once
// The on-foot touch group: the stick, run, jump, crouch, grenade and the weapon chooser button.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/input/VirtualJoystick.h"
#include "game/mission/MissionPanel.h"

namespace Warden {

class PlayerBehaviour;

class PlayerMobileInput : public MissionPanel {
 public:
  /// Real seconds after showing when the grenade count is refreshed once more.
  static constexpr float GrenadeRefreshDelay = 2;

  /// The movement stick.
  engine::Ref<VirtualJoystick> joystick;
  /// The grenades left.
  engine::Ref<engine::Text> grenadeCountText;
  /// The player whose grenades are counted; the player's instance when unset.
  engine::Ref<PlayerBehaviour> playerGrenadeSettings;

  /// Also binds GameResumed to OnGameResumed.
  void Subscribe() override;
  /// Refreshes the grenade count now and GrenadeRefreshDelay later.
  void OnStartShowing() override;
  /// Movement and run from the stick, and the grenade count.
  void Update() override;
  /// Shows unless the player drives.
  void OnGameResumed();

  /// Raises JumpRequested.
  void OnJumpClick();
  /// Raises CrouchRequested.
  void OnCrouchClick();
  /// The grenade button pressed: raises GrenadeStartThrowRequest.
  void OnGrenadeThrowDown();
  /// The grenade button released: raises GrenadeFinishThrowRequest.
  void OnGrenadeThrowUp();
  /// Raises WeaponChooseStartRequest.
  void OnWeaponChooseRequest();
  /// The run button held: full forward and run.
  void OnRunStart();
  /// The run button let go: no forward, no run.
  void OnRunEnd();

 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;

 private:
  PlayerBehaviour* Player();
  void RefreshGrenadeCount();
};

}  // namespace Warden
