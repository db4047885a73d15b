#pragma once
// Placed on the quit confirmation's card: each time the card comes up, shows the exit-panel
// slot when the feed's full-page picture is prepared in it, and keeps it hidden otherwise.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Warden {

class SelfAdsExitPanel : public engine::Behaviour {
 public:
  /// The exit-panel slot: an object with an engine::Image and an engine::Button.
  engine::Ref<engine::GameObject> slot;

  void OnEnable() override;
};

}  // namespace Warden
