#pragma once
// Hands a scene's cross-promotion slots to SelfAds when the scene starts.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Warden {

/// One per scene that has cross-promotion slots.
class SelfAdsLoader : public engine::Behaviour {
 public:
  /// The scene's banner slots.
  std::vector<engine::Ref<engine::GameObject>> banner;
  /// The scene's full-page slot: an object with an engine::Image and an engine::Button.
  engine::Ref<engine::GameObject> fullscreen;
  /// A further slot that shows the full-page picture (the quit confirmation's); optional.
  engine::Ref<engine::GameObject> exitPanel;

  /// Hands the slots over, asks for the banner and prepares the full page.
  void Start() override;
};

}  // namespace Warden
