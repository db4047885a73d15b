#pragma once
// The game's gateway to rewarded videos and banners.
#include "engine/core/Object.h"
#include "game/core/Base.h"

namespace Warden {

class AdsController : public Corvid::Base {
 public:
  /// The scene's registered controller; reads as null when there is none or its object is gone.
  static inline engine::Ref<AdsController> Instance;

  /// Whether a rewarded video is ready to show; false when there is no controller.
  static bool IsRewardedAdLoaded() { return false; }
};

}  // namespace Warden
