#pragma once
// The touch group that stays on screen, paused or not: the look pads and the pause button.
#include <vector>

#include "engine/core/Object.h"
#include "game/input/Touchpad.h"
#include "game/mission/MissionPanel.h"

namespace Warden {

class PermanentMobileInput : public MissionPanel {
 public:
  /// The look pads, read in this order.
  std::vector<engine::Ref<Touchpad>> touchpads;

  /// Look deltas from the first pressed pad; 0 with none pressed.
  void Update() override;
  /// Click sound, then GamePauseRequested.
  void OnPauseGameClick();

 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;
};

}  // namespace Warden
