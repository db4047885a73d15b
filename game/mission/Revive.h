#pragma once
// The revive offer: closes itself after 5 real seconds and lets the mission end, unless taken.
#include "engine/core/Routine.h"
#include "game/mission/MissionPanel.h"

namespace Warden {

class Revive : public MissionPanel {
 public:
  /// Starts the 5 s wait (real time).
  void OnStartShowing() override;
  /// Click; closes the panel (dropping the wait); raises GamePlayerReviveRequested.
  void ReviveThePlayer();

 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;

 private:
  engine::Routine Expire();
};

}  // namespace Warden
