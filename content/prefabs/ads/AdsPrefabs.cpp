// The ad gateway and the cross-promotion component as scenes place them, configured from the
// deployment settings file (content/data/deployment.json).
#include <optional>
#include <string>

#include "content/ContentFolder.h"
#include "content/Registration.h"
#include "engine/ads/AdNetwork.h"
#include "engine/core/Engine.h"
#include "game/ads/AdsController.h"
#include "game/ads/DeploymentSettings.h"
#include "game/ads/SelfAds.h"
#include "game/ads/SelfAdsCache.h"

namespace content {
namespace {

// Read once per run; a broken file is reported once and leaves the defaults (no ads, no feed).
const std::optional<Warden::DeploymentSettings>& Deployment() {
  static const std::optional<Warden::DeploymentSettings> settings =
      Warden::DeploymentSettings::Load((ContentFolder::Path() / "data" / "deployment.json").string());
  return settings;
}

void BuildAdsController(engine::GameObject& root) {
  auto* ads = root.AddComponent<Warden::AdsController>();
  if (!Deployment()) return;
  const engine::AdNetworkSettings& network = Deployment()->AdNetwork;
  root.GetEngine().GetService<engine::AdNetwork>().Configure(network);
  ads->appKey = network.AppKey;
  ads->bannerPlacementId = network.BannerPlacement;
}

void BuildSelfAds(engine::GameObject& root) {
  auto* feed = root.AddComponent<Warden::SelfAds>();
  feed->cacheFolder = Warden::SelfAdsCache::BesideSavedProgress();
  if (Deployment()) feed->Settings = Deployment()->CrossPromotion;
}

const PrefabRegistration adsController{"_Ads/AdsController", BuildAdsController};
const PrefabRegistration selfAds{"_Ads/SelfAds", BuildSelfAds};

}  // namespace
}  // namespace content
