#pragma once
// The persistent key-value store of the player's settings and progress, on SQLite:
// one table prefs(key, kind, value) where every write is committed at once.
//
// Each key holds one value of one kind (int, float or string). Setting a key with another
// kind replaces the old value and kind. Reading a key as a kind other than the one it holds
// returns the caller's default and logs a warning; values are never converted between kinds.
// Failures never throw: they are logged with the key and the file, reads then return the
// default and writes are dropped. A run of failures is logged once, at its first; a write that
// works again ends the run.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
 public:
  /// Opens `file`, creating it and its directories as needed. Never returns null: a file that
  /// SQLite cannot read as our database is moved aside under a time-stamped name and a fresh
  /// one is made; a location that cannot be written yields an in-memory store. Both are logged.
  static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);
  /// A fresh store kept in memory only (tests, and the fallback above).
  static std::unique_ptr<PreferenceStore> OpenInMemory();
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  /// The process-wide store the game reads statically; a fresh in-memory one until SetCurrent.
  static PreferenceStore& Current();
  /// Makes `store` the current one and returns the previous (null if there was none).
  static std::unique_ptr<PreferenceStore> SetCurrent(std::unique_ptr<PreferenceStore> store);

  /// The int stored at `key`, else `defaultValue`.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  /// The float stored at `key`, else `defaultValue`.
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  /// The string stored at `key`, else `defaultValue`.
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  /// Stores an int at `key`, committed before this returns.
  void SetInt(std::string_view key, int value);
  /// Stores a float at `key`, committed before this returns; NaN is refused with an error.
  void SetFloat(std::string_view key, float value);
  /// Stores a string at `key` (any bytes), committed before this returns.
  void SetString(std::string_view key, std::string_view value);
  /// Whether `key` holds a value of any kind. Keys are case-sensitive.
  bool HasKey(std::string_view key) const;
  /// Removes `key`; nothing happens if it is absent.
  void DeleteKey(std::string_view key);
  /// Every set is already committed; this only writes out pages SQLite still caches.
  void Flush();

  /// Whether values reach a file (false for an in-memory store).
  bool IsPersistent() const { return !_file.empty(); }
  /// The file behind the store; empty for an in-memory store.
  const std::filesystem::path& File() const { return _file; }

 private:
  struct Connection;
  PreferenceStore(sqlite3* db, std::filesystem::path file);
  static Connection Connect(const std::filesystem::path& file);
  static std::unique_ptr<PreferenceStore> InMemoryBecause(const std::string& problem);
  /// Steps `_select` for `key`; true when it sits on a row of `kind` (the caller resets it).
  bool FindRow(std::string_view key, const char* kind) const;
  /// Runs `_upsert` with the key and kind bound (the value is bound by the caller).
  void Upsert(std::string_view key);
  /// Logs a failed statement, unless the previous one failed too and no write has worked since.
  void Report(std::string_view action, std::string_view key) const;
  std::string Where() const;

  sqlite3* _db = nullptr;
  std::filesystem::path _file;
  sqlite3_stmt* _select = nullptr;
  sqlite3_stmt* _upsert = nullptr;
  sqlite3_stmt* _delete = nullptr;
  mutable bool _failing = false;  // the last failure was logged and no write has worked since
};

}  // namespace engine
