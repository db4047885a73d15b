#pragma once
// The loading panel: loading music and a decorative bar that fills in one second of game time
// while the mission controller loads the scene.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/core/BaseText.h"
#include "game/mission/MissionPanel.h"

namespace Warden {

class Downloading : public MissionPanel {
 public:
  /// The filled image used as the progress bar.
  engine::Ref<engine::Image> foreground;
  /// Shows the percentage, "0%" up to at most "99%".
  engine::Ref<Corvid::BaseText> progressText;

  /// Plays LoadingBGMusic and starts the fill.
  void OnStartShowing() override;

 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;

 private:
  engine::Routine Fill();
};

}  // namespace Warden
