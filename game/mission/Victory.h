#pragma once
// The panel over the victory slow motion; plays the victory piece.
#include "game/mission/MissionPanel.h"

namespace Warden {

class Victory : public MissionPanel {
 public:
  /// Plays VictoryMusic.
  void OnStartShowing() override;
 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;
};

}  // namespace Warden
