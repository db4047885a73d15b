/*
 * Turns deployment JSON into settings, all or nothing. Load and Parse differ only in where the
 * text comes from; both hand a reader to Read, which passes one section to each helper. The
 * helpers return no status: problems are recorded in the shared reader, and Read looks at it once
 * both have run.
 */
#include "game/ads/DeploymentSettings.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/data/DataReader.h"
#include "engine/net/WebAddress.h"

namespace Warden {
namespace {

using engine::DataField;

// Keys, ids and addresses; far longer than any the networks issue.
constexpr std::size_t kMaxText = 2000;

void ReadCrossPromotion(const DataField& section, SelfAdsSettings& out) {
  if (!section.IsObject()) return section.Fail("an object (the cross-promotion settings)");
  // A field guarded by Present keeps the default already in the struct when the file leaves it
  // out.
  if (section["url"].Present()) out.url = section["url"].String(0, kMaxText);
  // Checks the resulting address rather than the field, so a default left in place has to pass
  // too.
  if (!engine::WebAddress::Check(out.url).empty()) section["url"].Fail("an http or https address");
  out.currentgameID = section["currentgameID"].String(1, kMaxText);
  const DataField stores = section["onlineStores"];
  const std::string storeName = stores.String(0, kMaxText);
  if (std::optional<store> value = StoreFromName(storeName))
    out.onlineStores = *value;
  else
    stores.Fail("a store name such as \"googleplay\" or \"amazonstore\"");
  out.isLandscapeOrientation = section["isLandscapeOrientation"].Bool();
  // Bounded so the value always fits an int.
  if (section["index"].Present())
    out.index = static_cast<int>(section["index"].Int(0, 1000000, "a whole number of 0 or more"));
}

void ReadAdNetwork(const DataField& section, engine::AdNetworkSettings& out) {
  if (!section.IsObject()) return section.Fail("an object (the ad network's settings)");
  // Named here, checked when the network is configured: a backend registers at start-up.
  if (section["backend"].Present()) out.Backend = section["backend"].String(0, kMaxText);
  out.AppKey = section["appKey"].String(0, kMaxText);
  if (section["bannerPlacementId"].Present()) out.BannerPlacement = section["bannerPlacementId"].String(0, kMaxText);
  if (section["videosFill"].Present()) out.VideosFill = section["videosFill"].Bool();
}

std::optional<DeploymentSettings> Read(const engine::DataReader& reader) {
  const DataField root = reader.Root();
  // The Ok test comes first so that a reader that has already failed is not also blamed for its
  // root's type.
  if (reader.Ok() && !root.IsObject()) root.Fail("an object");
  DeploymentSettings settings;
  ReadCrossPromotion(root["crossPromotion"], settings.CrossPromotion);
  ReadAdNetwork(root["adNetwork"], settings.AdNetwork);
  // Must follow both sections, since a failure in either drops the half-filled settings instead of
  // returning them.
  if (!reader.Ok()) {
    engine::Log::Error("Deployment", reader.Error());
    return std::nullopt;
  }
  return settings;
}

}  // namespace

std::optional<DeploymentSettings> DeploymentSettings::Load(const std::string& path) {
  return Read(engine::DataReader::Load(path));
}

std::optional<DeploymentSettings> DeploymentSettings::Parse(std::string_view text, std::string_view file) {
  return Read(engine::DataReader(text, std::string(file)));
}

}  // namespace Warden
