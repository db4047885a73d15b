#pragma once
// The stores this build can be published in, and the key each one sends to the feed server.
#include <optional>
#include <string_view>

namespace Warden {

/// Store this build is published in; the values and keys are fixed by the feed server's
/// catalogue (see StoreKey).
enum class store {
  googleplay = 0,
  applestore = 1,
  huaweistore = 2,
  oppostore = 3,
  mistore = 4,
  amazonstore = 5,
  samsungstore = 6,
  lumenDistributionPortal = 7,
};

/// The key of `value` in request and click-through addresses; unknown values give
/// "lumen-distribution-portal".
std::string_view StoreKey(store value);
/// The store spelled `name` ("amazonstore"), or none when no store has that name.
std::optional<store> StoreFromName(std::string_view name);

}  // namespace Warden
