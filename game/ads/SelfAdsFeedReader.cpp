/*
 * Turns the server's answer text into a list of games. Only text that cannot be read, or whose
 * root is not an object, makes Parse fail; below that, ReadGame and ReadString log a warning and
 * put empty values in place of wrong ones, so callers must expect empty fields.
 */
#include "game/ads/SelfAdsFeedReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/data/DataReader.h"

namespace Warden {
namespace {

using engine::DataField;

// The server's answer is read leniently: a field of the wrong kind costs that field, not the list.
std::string ReadString(const DataField& field) {
  // A missing or null field is ordinary and gives an empty string without a warning.
  if (!field.Present() || field.IsNull()) return {};
  if (field.IsString()) return field.String(0, std::numeric_limits<std::size_t>::max());
  engine::Log::Warning("SelfAds",
                       fmt::format("cross-promotion answer: {} is not a string; read as empty", field.Path()));
  return {};
}

SelfAdsGame ReadGame(const DataField& entry) {
  SelfAdsGame game;
  if (!entry.IsObject()) {
    engine::Log::Warning("SelfAds",
                         fmt::format("cross-promotion answer: {} is not an object; read as empty", entry.Path()));
    // The empty game is still added to the list, so the entries after it keep their positions.
    return game;
  }
  game.game_name = ReadString(entry["game_name"]);
  game.apple_link = ReadString(entry["apple_link"]);
  game.google_link = ReadString(entry["google_link"]);
  game.huwaie_link = ReadString(entry["huwaie_link"]);
  game.logo_landscape = ReadString(entry["logo_landscape"]);
  game.logo_potrait = ReadString(entry["logo_potrait"]);
  game.feature_landscape = ReadString(entry["feature_landscape"]);
  game.feature_potrait = ReadString(entry["feature_potrait"]);
  return game;
}

}  // namespace

std::optional<jsonparent> SelfAdsFeedReader::Parse(std::string_view text, std::string& error) {
  // The body is already capped by the request; the limit here only has to let it through.
  engine::DataLimits limits;
  // Only ever raises the limit: a text longer than the default sets it to its own size.
  limits.maxBytes = std::max(limits.maxBytes, text.size());
  limits.maxDepth = MaxDepth;
  const engine::DataReader reader(text, "cross-promotion answer", limits);
  const DataField root = reader.Root();
  // Recorded as a reader error, so the test below handles valid text of the wrong kind, such as a
  // bare array, like unreadable text.
  if (reader.Ok() && !root.IsObject()) root.Fail("an object");
  if (!reader.Ok()) {
    error = reader.Error();
    return std::nullopt;
  }
  jsonparent parsed;
  parsed.response = ReadString(root["response"]);
  const DataField games = root["games"];
  if (games.Present() && !games.IsNull() && !games.IsArray())
    engine::Log::Warning("SelfAds", "cross-promotion answer: games is not an array; read as empty");
  else
    for (std::size_t i = 0; i < games.Size(); ++i) parsed.games.push_back(ReadGame(games[i]));
  return parsed;
}

}  // namespace Warden
