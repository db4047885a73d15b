/*
 * Passes a scene's slots to the shared SelfAds, if one exists.
 */
#include "game/ads/SelfAdsLoader.h"

#include "game/ads/SelfAds.h"

namespace Warden {

void SelfAdsLoader::Start() {
  SelfAds* ads = SelfAds::instance.Get();
  if (ads == nullptr) return;
  ads->bannerImage = banner;
  ads->InterstialImage = fullscreen;
  // When unset, SelfAds keeps the panel it already holds.
  if (exitPanel) ads->exitPanelInterstitialAd = exitPanel;
  ads->ShowBanner();
  ads->PrepareInterstitial();
}

}  // namespace Warden
