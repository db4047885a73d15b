#pragma once
// Hands a scene's cross-promotion slots to SelfAds when the scene starts.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/ads/SelfAdsSlot.h"

namespace Warden {

/// One per scene that has cross-promotion slots.
class SelfAdsLoader : public engine::Behaviour {
 public:
  /// The scene's banner slots.
  std::vector<engine::Ref<SelfAdsSlot>> banner;
  /// The scene's full-page slot.
  engine::Ref<SelfAdsSlot> fullscreen;

  /// Hands the slots over, asks for the banner and prepares the full page.
  void Start() override;
};

}  // namespace Warden
