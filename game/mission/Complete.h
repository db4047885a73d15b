#pragma once
// The completion panel with the payout counters (written by the mission controller).
#include "game/mission/MissionPanel.h"

namespace Warden {

class Complete : public MissionPanel {
 public:
  /// Plays VictoryPanelMusic; frees the cursor for the panel's buttons.
  void OnStartShowing() override;
  /// Click; raises GameReplayRequested.
  void OnReplay();
  /// Click; hides the panel at once; logs "NextMissionCalled"; raises GameNextMissionRequested, then GameLoadHomeScene.
  void OnNextMission();
  /// Click; raises GameLoadHomeSceneRequested.
  void OnLoadHome();
 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;
};

}  // namespace Warden
