#pragma once
// The last good cross-promotion list and its pictures, kept on disk beside the saved progress so
// a start offline or against a failing server still has a feed to show.
//
// The folder holds "list.json" (the answer as received), "banner" and "feature" (the picture
// files as received) and "index", written last, which names the request address, the server's
// validators, when the entry was saved, and the size and checksum of every other file. An entry
// whose index or files do not match is damaged: it is removed and never used.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Warden {

/// One picture of an entry: where it came from and its file as received.
struct SelfAdsCachedPicture {
  std::string Address;
  std::string File;
};

/// What one entry holds.
struct SelfAdsCacheEntry {
  /// The list request it answers (base address, identifier and store key).
  std::string Address;
  /// The answer text.
  std::string List;
  /// The server's validators for the answer; either may be empty.
  std::string ETag;
  std::string LastModified;
  /// When it was saved (seconds since 1970, UTC).
  std::int64_t SavedAt = 0;
  /// The advertised game's banner and full-page pictures; a picture not received is absent.
  std::optional<SelfAdsCachedPicture> Banner;
  std::optional<SelfAdsCachedPicture> Feature;
};

/// Files only: safe to use from a worker thread, one user of a folder at a time.
class SelfAdsCache {
 public:
  /// Added to the preference file's name (without its extension) to name the cache folder.
  static constexpr const char* FolderSuffix = "-promo-cache";

  /// The cache folder beside the current preference store's file ("prefs-promo-cache" beside
  /// "prefs.sqlite3"); empty for an in-memory store.
  static std::filesystem::path BesideSavedProgress();

  explicit SelfAdsCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

  /// The stored entry, or none. A damaged entry is removed and `damage` says what was wrong;
  /// `damage` stays empty when there simply is no entry.
  std::optional<SelfAdsCacheEntry> Load(std::string& damage) const;
  /// Replaces the stored entry; false with `error` set when it could not be written (the old
  /// entry is then gone or intact, never half-written).
  bool Save(const SelfAdsCacheEntry& entry, std::string& error) const;
  /// Removes every file of the entry.
  void Discard() const;

  const std::filesystem::path& Folder() const { return _folder; }

 private:
  std::filesystem::path _folder;
};

}  // namespace Warden
