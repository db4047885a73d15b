#pragma once
// The out-of-ammunition offer: freezes the game one real second after it opens, until it is
// closed, paid for with a rewarded video, or the player goes home.
#include "game/mission/MissionPanel.h"

namespace Warden {

class AmmoRefill : public MissionPanel {
 public:
  /// Plays the out-of-ammo and panel sounds; after 1 real second the mission controller holds
  /// time still behind the panel.
  void OnStartShowing() override;
  /// Click; with a rewarded video ready, asks the mission controller for the refill and closes;
  /// time stays held until the video leaves the screen.
  void GetTheAmmoRefill();
  /// Click; raises GameLoadHomeSceneRequested.
  void OnLoadHome();
  /// Close sound; closes the panel (dropping a pending freeze) and lets time go: the game runs
  /// again, or stays paused under the pause panel.
  void OnPanelClose();

 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;

 private:
  /// Through the mission controller, so the time scale also respects a pause.
  void HoldTime(bool hold);
};

}  // namespace Warden
