/*
 * Translates stores to server keys, and names to stores, through one table.
 */
#include "game/ads/Store.h"

#include <array>
#include <utility>

namespace Warden {
namespace {

// Rows must follow the enum's values, since both lookups convert between index and store:
// amazonstore = 5 is the sixth row.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kStores{{
    {"googleplay", "play-store"},
    {"applestore", "lumen-distribution-portal"},
    {"huaweistore", "huawei-store"},
    {"oppostore", "oppo-store"},
    {"mistore", "mi-store"},
    {"amazonstore", "amazon-store"},
    {"samsungstore", "samsung-store"},
    {"lumenDistributionPortal", "lumen-distribution-portal"},
}};

}  // namespace

std::string_view StoreKey(store value) {
  // A negative value wraps to a huge index, so the single bound check covers it too.
  auto index = static_cast<std::size_t>(value);
  return index < kStores.size() ? kStores[index].second : "lumen-distribution-portal";
}

std::optional<store> StoreFromName(std::string_view name) {
  for (std::size_t i = 0; i < kStores.size(); ++i)
    if (kStores[i].first == name) return static_cast<store>(i);
  return std::nullopt;
}

}  // namespace Warden
