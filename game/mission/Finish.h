#pragma once
// The result panel after a lost mission, with the payout counters (written by the mission controller).
#include "game/mission/MissionPanel.h"

namespace Warden {

class Finish : public MissionPanel {
 public:
  /// Plays DefeatPanelMusic.
  void OnStartShowing() override;
  /// Click; raises GameReplayRequested.
  void OnReplay();
  /// Click; raises GameLoadHomeSceneRequested.
  void OnLoadHome();
 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;
};

}  // namespace Warden
