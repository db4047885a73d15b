#pragma once
// The menu scene's manager: opens the landing screen on the first arrival of a run and the
// mission panel on later ones, and books claimed daily rewards into the coin balance.
#include <cstdint>

#include "game/core/Base.h"

namespace Warden {

class MenuManager : public Corvid::Base {
 public:
  /// True until the first manager of this run is enabled; never stored.
  static inline bool isFirstTime = true;

  /// Joins the daily-rewards claim notification, then raises RequestLandingScreen (first time,
  /// after turning auto-shoot on) or RequestMisions.
  void OnEnable() override;
  /// Leaves the claim notification.
  void OnDisable() override;

  /// Adds the reward of `day` to "totalCoins" and saves at once.
  void OnClaimPrizeDailyRewards(int day);
  /// Writes "CurLevel" = `levelNo` and asks the loading screen for scene 1.
  void SelectLevel(int levelNo);

 private:
  std::uint64_t _claimSubscription = 0;
};

}  // namespace Warden
