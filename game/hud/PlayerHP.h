#pragma once
// The health bar: filled by the player's health share, red at 30 or less.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/mission/MissionPanel.h"

namespace Warden {

class PlayerHP : public MissionPanel {
 public:
  /// Health at or below which the bar is red.
  static constexpr float LowHP = 30;

  /// The filled bar; its fill amount and colour are set here.
  engine::Ref<engine::Image> healthBar;

  /// Binds the shows and hides, and PlayerChangedHP.
  void Subscribe() override;
  /// Colours and fills the bar from the player's health.
  void OnPlayerChangedHP();

 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;
};

}  // namespace Warden
