#include "game/ads/DeploymentSettings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/net/WebAddress.h"

namespace Warden {
namespace {

using nlohmann::json;

// Reads fields of one section, keeping the first problem found.
class SectionReader {
 public:
  SectionReader(const json& root, std::string_view section, std::string& problem)
      : _section(section), _problem(problem) {
    auto it = root.find(section);
    if (it == root.end() || !it->is_object())
      Fail(fmt::format("section \"{}\" must be an object", section));
    else
      _object = &*it;
  }

  void String(const char* field, std::string& out, bool required) {
    if (const json* value = Find(field, required, "a string"); value != nullptr) {
      if (value->is_string())
        out = value->get<std::string>();
      else
        Expected(field, "a string");
    }
  }
  void Bool(const char* field, bool& out, bool required) {
    if (const json* value = Find(field, required, "true or false"); value != nullptr) {
      if (value->is_boolean())
        out = value->get<bool>();
      else
        Expected(field, "true or false");
    }
  }
  // Bounded so the value always fits an int.
  void Index(const char* field, int& out) {
    if (const json* value = Find(field, false, "a whole number of 0 or more"); value != nullptr) {
      if (value->is_number_integer() && value->get<long long>() >= 0 && value->get<long long>() <= 1000000)
        out = value->get<int>();
      else
        Expected(field, "a whole number of 0 or more");
    }
  }
  void Expected(const char* field, std::string_view what) {
    Fail(fmt::format("field \"{}.{}\" must be {}", _section, field, what));
  }
  bool Ok() const { return _problem.empty(); }

 private:
  const json* Find(const char* field, bool required, std::string_view what) {
    if (_object == nullptr || !Ok()) return nullptr;
    auto it = _object->find(field);
    if (it != _object->end()) return &*it;
    if (required) Fail(fmt::format("field \"{}.{}\" is missing; expected {}", _section, field, what));
    return nullptr;
  }
  void Fail(std::string problem) {
    if (Ok()) _problem = std::move(problem);
  }

  std::string_view _section;
  std::string& _problem;
  const json* _object = nullptr;
};

void ReadCrossPromotion(const json& root, SelfAdsSettings& out, std::string& problem) {
  SectionReader reader(root, "crossPromotion", problem);
  reader.String("url", out.url, false);
  if (reader.Ok() && !engine::WebAddress::Check(out.url).empty()) reader.Expected("url", "an http or https address");
  reader.String("currentgameID", out.currentgameID, true);
  if (reader.Ok() && out.currentgameID.empty()) reader.Expected("currentgameID", "a non-empty string");
  std::string storeName;
  reader.String("onlineStores", storeName, true);
  if (reader.Ok()) {
    if (std::optional<store> value = StoreFromName(storeName))
      out.onlineStores = *value;
    else
      reader.Expected("onlineStores", "a store name such as \"googleplay\" or \"amazonstore\"");
  }
  reader.Bool("isLandscapeOrientation", out.isLandscapeOrientation, true);
  reader.Index("index", out.index);
}

void ReadAdNetwork(const json& root, engine::AdNetworkSettings& out, std::string& problem) {
  SectionReader reader(root, "adNetwork", problem);
  // Named here, checked when the network is configured: a backend registers at start-up.
  reader.String("backend", out.Backend, false);
  reader.String("appKey", out.AppKey, true);
  reader.String("bannerPlacementId", out.BannerPlacement, false);
  reader.Bool("videosFill", out.VideosFill, false);
}

}  // namespace

std::optional<DeploymentSettings> DeploymentSettings::Load(const std::string& path) {
  std::string problem;
  const std::optional<std::string> text = engine::TextFile::Read(path, problem);
  if (!text) {
    engine::Log::Error("Deployment",
                       fmt::format("deployment settings {}: the file cannot be read ({})", path, problem));
    return std::nullopt;
  }
  return Parse(*text, path);
}

std::optional<DeploymentSettings> DeploymentSettings::Parse(std::string_view text, std::string_view file) {
  json root = json::parse(text.begin(), text.end(), nullptr, false);
  std::string problem;
  DeploymentSettings settings;
  if (root.is_discarded() || !root.is_object()) {
    problem = "the file must hold one JSON object";
  } else {
    ReadCrossPromotion(root, settings.CrossPromotion, problem);
    ReadAdNetwork(root, settings.AdNetwork, problem);
  }
  if (!problem.empty()) {
    engine::Log::Error("Deployment", fmt::format("deployment settings {}: {}", file, problem));
    return std::nullopt;
  }
  return settings;
}

}  // namespace Warden
