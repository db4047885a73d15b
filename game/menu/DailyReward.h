#pragma once
// The panel around the daily-rewards presentation; a click closes it.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/CanvasElement.h"

namespace Warden {

class DailyReward : public Corvid::CanvasElement {
 public:
  /// The object holding the daily-rewards component's presentation.
  engine::Ref<engine::GameObject> dailyRewardManager;

  /// Shows on RequestDailyReward.
  void Subscribe() override;
  /// Raises the menu click and hides the panel.
  void OnClaim();
};

}  // namespace Warden
