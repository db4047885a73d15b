#pragma once
// The out-of-ammunition offer: freezes the game one real second after it opens, until it is
// closed, paid for with a rewarded video, or the player goes home.
#include "game/mission/MissionPanel.h"

namespace Warden {

class AmmoRefill : public MissionPanel {
 public:
  /// Plays the out-of-ammo and panel sounds; the time scale goes to 0 after 1 real second.
  void OnStartShowing() override;
  /// Click; with a rewarded video ready, asks the mission controller for the refill and closes.
  void GetTheAmmoRefill();
  /// Click; raises GameLoadHomeSceneRequested.
  void OnLoadHome();
  /// Close sound; closes the panel (dropping a pending freeze); time scale 1.
  void OnPanelClose();

 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;
};

}  // namespace Warden
