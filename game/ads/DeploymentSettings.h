#pragma once
// The deployment settings file: where the cross-promotion feed and the ad network point.
#include <optional>
#include <string>
#include <string_view>

#include "engine/ads/AdNetworkSettings.h"
#include "game/ads/SelfAdsSettings.h"

namespace Warden {

/// Read from content/data/deployment.json and checked once on load.
struct DeploymentSettings {
  /// The file's place under the content root.
  static constexpr const char* DefaultPath = "content/data/deployment.json";

  /// Section "crossPromotion".
  SelfAdsSettings CrossPromotion;
  /// Section "adNetwork".
  engine::AdNetworkSettings AdNetwork;

  /// Reads and checks the file at `path`; on a problem logs an error naming the file, the field
  /// and what was expected, and returns none.
  static std::optional<DeploymentSettings> Load(const std::string& path);
  /// As Load, from `text` already read; `file` names it in errors.
  static std::optional<DeploymentSettings> Parse(std::string_view text, std::string_view file);
};

}  // namespace Warden
