#pragma once
// The panel shown when the mission is lost; plays the defeat piece.
#include "game/mission/MissionPanel.h"

namespace Warden {

class Defeat : public MissionPanel {
 public:
  /// Plays DefeatMusic.
  void OnStartShowing() override;
 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;
};

}  // namespace Warden
