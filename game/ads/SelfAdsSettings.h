#pragma once
// Where the cross-promotion list comes from and which of its pictures this build shows.
#include <string>

#include "game/ads/Store.h"

namespace Warden {

/// Deployment values of the cross-promotion feed; `url` has a default.
struct SelfAdsSettings {
  /// Default games endpoint; the trailing slash is part of it.
  static constexpr const char* DefaultUrl =
      "https://promo.corvid-games.example/admin_dashboard/admin/api/get_android_games/";

  /// Base address of the games list (http or https).
  std::string url = DefaultUrl;
  /// This game's identifier in the maker's catalogue.
  std::string currentgameID;
  /// The store this build is published in.
  store onlineStores = store::googleplay;
  /// Landscape pictures when set, portrait ones otherwise.
  bool isLandscapeOrientation = true;
  /// Which entry of the received list is advertised.
  int index = 0;
};

}  // namespace Warden
