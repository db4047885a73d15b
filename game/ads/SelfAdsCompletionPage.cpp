#include "game/ads/SelfAdsCompletionPage.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/ads/SelfAds.h"
#include "game/core/Events.h"

namespace Warden {

using Corvid::Events;

void SelfAdsCompletionPage::OnEnable() {
  subscriptions.Add(Events::GameCompleted, this, &SelfAdsCompletionPage::OnGameCompleted);
}

void SelfAdsCompletionPage::OnDisable() { subscriptions.Clear(); }

void SelfAdsCompletionPage::OnGameCompleted() {
  engine::PreferenceStore& store = engine::PreferenceStore::Current();
  int missions = store.GetInt(MissionsKey, 0);
  // A stored count beyond the cap (or below zero) still means "due": the cap is a minimum gap.
  missions = missions < 0 || missions >= MissionsPerPage ? MissionsPerPage : missions + 1;
  SelfAds* feed = SelfAds::instance.Get();
  if (missions >= MissionsPerPage && page && feed && feed->interstialLoaded) {
    feed->PrepareInterstitial();
    page->SetActive(true);
    missions = 0;
  }
  store.SetInt(MissionsKey, missions);
}

}  // namespace Warden
