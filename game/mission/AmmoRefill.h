#pragma once
// The out-of-ammunition offer: freezes the game one real second after it opens, until it is
// closed, paid for with a rewarded video, or the player goes home.
#include "game/mission/CursorRelease.h"
#include "game/mission/MissionPanel.h"

namespace Warden {

class AmmoRefill : public MissionPanel {
 public:
  /// Plays the out-of-ammo and panel sounds; the time scale goes to 0 after 1 real second; the
  /// cursor is free for the panel's buttons.
  void OnStartShowing() override;
  /// Click; with a rewarded video ready, asks the mission controller for the refill and closes,
  /// giving the cursor back as the panel found it.
  void GetTheAmmoRefill();
  /// Click; raises GameLoadHomeSceneRequested.
  void OnLoadHome();
  /// Close sound; closes the panel (dropping a pending freeze); time scale 1; the cursor as the
  /// panel found it.
  void OnPanelClose();

 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;

 private:
  // Given back only when play goes on; the other ways out lead to panels that want the cursor.
  CursorRelease _cursor;
};

}  // namespace Warden
