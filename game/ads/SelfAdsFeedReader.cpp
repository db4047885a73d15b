#include "game/ads/SelfAdsFeedReader.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Warden {
namespace {

using nlohmann::json;

// A first pass that only checks syntax and depth, so a hostile answer never becomes a deep tree.
class DepthCheck : public nlohmann::json_sax<json> {
 public:
  std::string Error;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool key(string_t&) override { return true; }
  bool start_object(std::size_t) override { return Enter(); }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t) override { return Enter(); }
  bool end_array() override { return Leave(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) override {
    Error = std::string("the answer is not valid JSON: ") + failure.what();
    return false;
  }

 private:
  bool Enter() {
    if (++_depth <= SelfAdsFeedReader::MaxDepth) return true;
    Error = fmt::format("the answer nests deeper than {} levels", SelfAdsFeedReader::MaxDepth);
    return false;
  }
  bool Leave() {
    --_depth;
    return true;
  }
  int _depth = 0;
};

std::string ReadString(const json& object, const char* field, std::string_view where) {
  auto it = object.find(field);
  if (it == object.end() || it->is_null()) return {};
  if (it->is_string()) return it->get<std::string>();
  engine::Log::Warning(
      "SelfAds", fmt::format("cross-promotion answer: \"{}\" of {} is not a string; read as empty", field, where));
  return {};
}

SelfAdsGame ReadGame(const json& entry, std::size_t index) {
  std::string where = fmt::format("game {}", index);
  SelfAdsGame game;
  if (!entry.is_object()) {
    engine::Log::Warning("SelfAds", fmt::format("cross-promotion answer: {} is not an object; read as empty", where));
    return game;
  }
  game.game_name = ReadString(entry, "game_name", where);
  game.apple_link = ReadString(entry, "apple_link", where);
  game.google_link = ReadString(entry, "google_link", where);
  game.huwaie_link = ReadString(entry, "huwaie_link", where);
  game.logo_landscape = ReadString(entry, "logo_landscape", where);
  game.logo_potrait = ReadString(entry, "logo_potrait", where);
  game.feature_landscape = ReadString(entry, "feature_landscape", where);
  game.feature_potrait = ReadString(entry, "feature_potrait", where);
  return game;
}

}  // namespace

std::optional<jsonparent> SelfAdsFeedReader::Parse(std::string_view text, std::string& error) {
  DepthCheck check;
  if (!json::sax_parse(text.begin(), text.end(), &check)) {
    error = check.Error;
    return std::nullopt;
  }
  json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (!root.is_object()) {
    error = "the answer is not a JSON object";
    return std::nullopt;
  }
  jsonparent parsed;
  parsed.response = ReadString(root, "response", "the answer");
  auto games = root.find("games");
  if (games != root.end() && !games->is_null() && !games->is_array())
    engine::Log::Warning("SelfAds", "cross-promotion answer: \"games\" is not an array; read as empty");
  else if (games != root.end() && games->is_array())
    for (std::size_t i = 0; i < games->size(); ++i) parsed.games.push_back(ReadGame((*games)[i], i));
  return parsed;
}

}  // namespace Warden
