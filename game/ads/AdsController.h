#pragma once
// The game's gateway to rewarded videos and banners: starts the ad network, puts up its banner,
// answers readiness and plays rewarded videos; a completed video's reward goes back to the screen
// that asked for it (1 free coins, 2 double mission reward, 3 ammunition refill).
#include <optional>
#include <string>

#include "engine/ads/AdBanner.h"
#include "engine/core/Object.h"
#include "game/core/Base.h"

namespace engine {
class AdNetwork;
}

namespace Warden {

class AdsController : public Corvid::Base {
 public:
  /// The controller in charge; reads as null when there is none or its object is gone.
  static inline engine::Ref<AdsController> Instance;
  /// The banner it puts up, along the top edge: screens keep that strip clear.
  static constexpr engine::AdBannerSize BannerSize = engine::AdBannerSize::Standard;

  /// Application key passed to the ad network (a scene setting).
  std::string appKey;
  /// Placement of the banner (a scene setting).
  std::string bannerPlacementId;
  /// Which screen asked for the video now playing: 1 free coins, 2 double reward, 3 refill;
  /// 0 grants nothing. Set when a video starts, never cleared.
  int comesFrom = 0;
  /// Step of the free-coins ladder; lives with this controller only.
  int freeCoinsAdCounter = 1;

  /// False while offline; otherwise whether Instance's network has a rewarded video ready.
  static bool IsRewardedAdLoaded();
  /// False while offline; otherwise whether an interstitial is ready, else whether the
  /// cross-promotion full page has loaded.
  static bool IsInterstitialAdLoaded();
  /// Plays a ready rewarded video for reward kind `val`; does nothing when none is ready.
  void ShowRewardedAd(int val);

  /// Registers as Instance, or survives scene loads when another controller is in charge.
  void Awake() override;
  /// Online: consent, notification handlers and initialisation with `appKey`.
  void Start() override;
  /// Gives back what a full-screen ad still holds.
  void OnDestroy() override;

 private:
  // What the game was when a full-screen ad took the screen.
  struct HeldState {
    float timeScale;
    bool audioPaused;
  };

  /// A full-screen ad is up: the game stops (time scale 0) and so do its music and sounds.
  void HoldForFullScreenAd();
  /// The ad is gone: time scale and sound are as the ad found them.
  void ReleaseAfterFullScreenAd();
  engine::AdNetwork& Network() const;
  void OnInitSucceeded();
  void OnInitFailed();
  void OnRewardEarned();
  void OnRewardedVideoClosed();
  void GrantFreeCoins();

  std::optional<HeldState> _heldForAd;
};

}  // namespace Warden
