/*
 * Shows the slot only if its image already holds the feed's own full-page sprite; a loaded picture
 * not yet set there keeps it hidden.
 */
#include "game/ads/SelfAdsExitPanel.h"

#include "engine/ui/Image.h"
#include "game/ads/SelfAds.h"

namespace Warden {

void SelfAdsExitPanel::OnEnable() {
  if (!slot) return;
  SelfAds* feed = SelfAds::instance.Get();
  auto* image = slot->GetComponent<engine::Image>();
  const bool prepared = feed && feed->interstialLoaded && image && image->GetSprite() == feed->InterstialSprite;
  slot->SetActive(prepared);
}

}  // namespace Warden
