/*
 * Answers the banner query with one shared empty list, so the returned reference stays valid.
 */
#include "engine/ads/AdBackend.h"

namespace engine {

const std::vector<AdBanner>& AdBackend::Banners() const {
  static const std::vector<AdBanner> none;
  return none;
}

}  // namespace engine
