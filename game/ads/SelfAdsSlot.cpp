#include "game/ads/SelfAdsSlot.h"

namespace Warden {

void SelfAdsSlot::AddClickHandler(std::function<void()> handler) { _clickHandlers.push_back(std::move(handler)); }

void SelfAdsSlot::Click() {
  // A handler may add another (a scene preparing its slots again); only those present now run.
  const std::size_t count = _clickHandlers.size();
  for (std::size_t i = 0; i < count; ++i) {
    auto handler = _clickHandlers[i];
    handler();
  }
}

}  // namespace Warden
