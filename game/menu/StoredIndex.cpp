/*
 * Keeps an index read from preferences inside the list it points into.
 */
#include "game/menu/StoredIndex.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace Warden {

int StoredIndex::Read(std::string_view key, int count, int defaultValue) {
  return Clamp(key, engine::PreferenceStore::Current().GetInt(key, defaultValue), count);
}

int StoredIndex::Clamp(std::string_view key, int value, int count) {
  // An empty list must leave here, since std::clamp needs its upper bound, count − 1, to be at
  // least 0.
  if (count <= 0) return 0;
  if (value >= 0 && value < count) return value;
  // With count 5, a stored 7 becomes 4 and −2 becomes 0.
  const int clamped = std::clamp(value, 0, count - 1);
  engine::Log::Warning("Menu",
                       fmt::format("stored \"{}\" = {} is outside 0..{}; using {}", key, value, count - 1, clamped));
  return clamped;
}

}  // namespace Warden
