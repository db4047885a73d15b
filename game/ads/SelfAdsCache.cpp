/*
 * Writes one promotion entry to a folder and reads it back, accepting a file only if its size and
 * checksum match a line in a small text index. Saving takes the index away, replaces the data
 * files and writes the index last, so its presence marks a finished entry. Loading goes the other
 * way: index first, then the list, then whichever pictures it names, and one mismatch rejects the
 * whole entry and deletes it. The helpers report failures as text through a string reference, and
 * nothing is held in memory between calls.
 */
#include "game/ads/SelfAdsCache.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/TextFile.h"
#include "engine/prefs/PreferenceStore.h"

namespace Warden {
namespace {

namespace fs = std::filesystem;

// Compared with the whole first line, so changing this text makes Load treat entries saved earlier
// as damaged and remove them.
constexpr std::string_view kHeader = "warden-promo-cache 1";
constexpr const char* kIndex = "index";
constexpr const char* kList = "list.json";
constexpr const char* kBanner = "banner";
constexpr const char* kFeature = "feature";

// FNV-1a: enough to tell a cut or scribbled file from the one that was written.
std::string Checksum(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  // The bytes must be unsigned: a negative char would be sign-extended before the XOR and change
  // the hash. The multiplication is meant to wrap at 64 bits.
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return fmt::format("{:016x}", hash);
}

// Gives the "size checksum" pair that ReadChecked takes apart; empty content gives "0
// cbf29ce484222325", the untouched start value in hex.
std::string Describe(std::string_view bytes) { return fmt::format("{} {}", bytes.size(), Checksum(bytes)); }

// Written under a temporary name and renamed, so a reader sees the old file or the new one.
bool WriteFile(const fs::path& path, std::string_view bytes, std::string& error) {
  const fs::path temporary = fs::path(path).concat(".tmp");
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a failure that shows only then, such as a full disk, is still
    // seen by the test below.
    out.close();
    if (!out) {
      error = fmt::format("{} cannot be written", temporary.string());
      return false;
    }
  }
  std::error_code code;
  fs::rename(temporary, path, code);
  if (code) error = fmt::format("{} cannot be replaced: {}", path.string(), code.message());
  return !code;
}

// The index as key → rest of the line; the header line must come first.
std::optional<std::map<std::string, std::string>> ReadIndex(const std::string& text, std::string& damage) {
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != kHeader) {
    damage = "its index does not start with \"" + std::string(kHeader) + "\"";
    return std::nullopt;
  }
  std::map<std::string, std::string> fields;
  while (std::getline(lines, line)) {
    // Only the first space splits, so values may hold spaces themselves. "etag " gives an empty
    // value, and so does a line with no space at all.
    const auto space = line.find(' ');
    std::string key = line.substr(0, space);
    if (!fields.emplace(key, space == std::string::npos ? "" : line.substr(space + 1)).second) {
      damage = "its index names \"" + key + "\" twice";
      return std::nullopt;
    }
  }
  return fields;
}

// Reads the file an index line describes ("size checksum[ address]") and checks it.
std::optional<std::string> ReadChecked(const fs::path& folder, const char* name, const std::string& description,
                                       std::string& address, std::string& damage) {
  std::istringstream words(description);
  std::size_t size = 0;
  std::string checksum;
  if (!(words >> size >> checksum)) {
    damage = fmt::format("its index line for \"{}\" is not \"size checksum\"", name);
    return std::nullopt;
  }
  // What is left after the checksum is the address, spaces included. The list's line ends at the
  // checksum, and the address then stays empty.
  words >> std::ws;
  std::getline(words, address);
  std::string problem;
  std::optional<std::string> bytes = engine::TextFile::Read(folder / name, problem);
  if (!bytes) {
    damage = fmt::format("\"{}\" cannot be read ({})", name, problem);
  } else if (bytes->size() != size || Checksum(*bytes) != checksum) {
    damage = fmt::format("\"{}\" does not match its index", name);
    bytes.reset();
  }
  return bytes;
}

// The whole text must be one number: "17x" stops at the x and is refused, as are empty text and a
// value too large for 64 bits.
bool ReadSavedAt(const std::string& text, std::int64_t& out) {
  const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), out);
  return code == std::errc() && end == text.data() + text.size();
}

std::optional<SelfAdsCacheEntry> Parse(const fs::path& folder, const std::string& text, std::string& damage) {
  auto fields = ReadIndex(text, damage);
  if (!fields) return std::nullopt;
  for (const char* required : {"address", "saved-at", "list"})
    if (!fields->contains(required)) {
      damage = fmt::format("its index has no \"{}\"", required);
      return std::nullopt;
    }
  SelfAdsCacheEntry entry;
  entry.Address = (*fields)["address"];
  // The validators are not among the required keys; a missing one is created here as an empty
  // string.
  entry.ETag = (*fields)["etag"];
  entry.LastModified = (*fields)["last-modified"];
  if (!ReadSavedAt((*fields)["saved-at"], entry.SavedAt)) {
    damage = "its index has a \"saved-at\" that is not a whole number";
    return std::nullopt;
  }
  std::string unused;
  std::optional<std::string> list = ReadChecked(folder, kList, (*fields)["list"], unused, damage);
  if (!list) return std::nullopt;
  entry.List = std::move(*list);
  // A picture without an index line stays absent, but one that is named and fails its check
  // rejects the list as well.
  for (auto [name, picture] : {std::pair{kBanner, &entry.Banner}, std::pair{kFeature, &entry.Feature}}) {
    if (!fields->contains(name)) continue;
    SelfAdsCachedPicture read;
    std::optional<std::string> file = ReadChecked(folder, name, (*fields)[name], read.Address, damage);
    if (!file) return std::nullopt;
    read.File = std::move(*file);
    *picture = std::move(read);
  }
  return entry;
}

}  // namespace

fs::path SelfAdsCache::BesideSavedProgress() {
  const engine::PreferenceStore& store = engine::PreferenceStore::Current();
  if (!store.IsPersistent()) return {};
  // Named after the preference file, so two stores in one folder keep two caches.
  return store.File().parent_path() / (store.File().stem().string() + FolderSuffix);
}

std::optional<SelfAdsCacheEntry> SelfAdsCache::Load(std::string& damage) const {
  damage.clear();
  std::string problem;
  std::optional<std::string> index = engine::TextFile::Read(_folder / kIndex, problem);
  if (!index) return std::nullopt;
  std::optional<SelfAdsCacheEntry> entry = Parse(_folder, *index, damage);
  if (!entry) Discard();
  return entry;
}

bool SelfAdsCache::Save(const SelfAdsCacheEntry& entry, std::string& error) const {
  // Every value is one line of the index.
  std::vector<std::string_view> values = {entry.Address, entry.ETag, entry.LastModified};
  if (entry.Banner) values.push_back(entry.Banner->Address);
  if (entry.Feature) values.push_back(entry.Feature->Address);
  // Checked before the disk is touched, so a refusal leaves the old entry intact. A line break
  // would split a value into a further index line.
  for (std::string_view value : values)
    if (value.find_first_of("\r\n") != std::string_view::npos) {
      error = "a value to be kept holds a line break";
      return false;
    }
  std::error_code code;
  fs::create_directories(_folder, code);
  if (code) {
    error = fmt::format("{} cannot be made: {}", _folder.string(), code.message());
    return false;
  }
  // Without its index the old entry is no entry at all, never a mix of old and new files.
  fs::remove(_folder / kIndex, code);
  std::string index = fmt::format("{}\naddress {}\netag {}\nlast-modified {}\nsaved-at {}\nlist {}\n", kHeader,
                                  entry.Address, entry.ETag, entry.LastModified, entry.SavedAt, Describe(entry.List));
  if (!WriteFile(_folder / kList, entry.List, error)) return false;
  for (auto [name, picture] : {std::pair{kBanner, &entry.Banner}, std::pair{kFeature, &entry.Feature}}) {
    if (!*picture) {
      fs::remove(_folder / name, code);
      continue;
    }
    if (!WriteFile(_folder / name, (*picture)->File, error)) return false;
    index += fmt::format("{} {} {}\n", name, Describe((*picture)->File), (*picture)->Address);
  }
  return WriteFile(_folder / kIndex, index, error);
}

void SelfAdsCache::Discard() const {
  std::error_code code;
  // The index goes first, so stopping partway leaves files that Load sees as no entry. A file that
  // does not exist is not an error.
  for (const char* name : {kIndex, kList, kBanner, kFeature}) fs::remove(_folder / name, code);
}

}  // namespace Warden
