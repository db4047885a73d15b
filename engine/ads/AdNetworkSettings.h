#pragma once
// How the ad network behaves in this deployment.
#include <string>

namespace engine {

/// Deployment values of the ad network, with the defaults of a build that fills every request.
struct AdNetworkSettings {
  /// The backend that serves the ads (AdNetwork::RegisterBackend); "house" serves our own.
  std::string Backend = "house";
  /// Application key passed at initialisation; empty fails initialisation.
  std::string AppKey;
  /// Placement of the banner.
  std::string BannerPlacement = "DefaultBanner";
  /// Scene name reported with each earned reward.
  std::string RewardedPlacement = "DefaultRewardedVideo";
  /// House backend: whether videos and interstitials ever become ready (no fill: never).
  bool VideosFill = true;
  /// Time from initialisation, or from the end of a play, until the next video is ready (seconds).
  float ReadyDelaySeconds = 2.0f;
  /// Length of a rewarded video (seconds).
  float VideoSeconds = 5.0f;
};

}  // namespace engine
