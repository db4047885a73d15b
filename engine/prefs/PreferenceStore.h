#pragma once
// The persistent key-value store of the player's settings and progress, on SQLite:
// one table prefs(key, kind, value) where every write is committed at once.
//
// Each key holds one value of one kind (int, float or string). Setting a key with another
// kind replaces the old value and kind. Reading a key as a kind other than the one it holds
// returns the caller's default and logs a warning; values are never converted between kinds.
// Failures never throw: they are logged with the key and the file, and reads return the default.
// A write the file refuses (a full disk, a read-only folder, a trigger) is logged, and from then on
// the store keeps everything in memory: the run goes on with correct values, SaveFailure() says
// why nothing more is saved, and every later booking (AddInt, Transact) is logged as unsaved.
// The file keeps what it held before.
//
// A file is opened only when it is this store or empty: another file, or an SQLite database of
// something else, is refused and left as it is; only a damaged store is moved aside. One process
// at a time holds a store file: a second open of a file in use is refused.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
 public:
  /// Why Open refused a file; the file is left untouched.
  enum class Refusal { None, NotADatabase, ForeignDatabase, InUse };
  /// Opens `file`, creating it and its directories as needed. A damaged store is moved aside under
  /// a time-stamped name and a fresh one is made; a location that cannot be written yields an
  /// in-memory store. Both are logged. Null only when the file is refused: `refusal` (if given)
  /// then says why, and the reason naming the file goes to `message` if given, else to the log.
  static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file, Refusal* refusal = nullptr,
                                               std::string* message = nullptr);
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

  /// Adds `delta` to the int at `key` (absent or of another kind: 0) in one statement, the sum
  /// held to min..max, and returns the stored result. Two processes adding at once both count.
  int AddInt(std::string_view key, int delta, int min, int max);
  /// Runs `work`, whose reads and writes on this store then form one transaction: no other
  /// process writes in between. False (with the reason logged) when it could not be committed.
  bool Transact(const std::function<void()>& work);
  /// Why writes no longer reach the file; empty while they do.
  const std::string& SaveFailure() const { return _saveFailure; }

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
  /// Steps `statement` with the key and what `bind` adds bound; a write the file refuses moves
  /// the store to memory and is made there. `returned` receives a RETURNING value.
  bool Write(std::string_view key, sqlite3_stmt* PreferenceStore::*statement,
             const std::function<void(sqlite3_stmt*)>& bind, long long* returned = nullptr);
  /// Logs a failed read or delete.
  void Report(std::string_view action, std::string_view key) const;
  /// Logs a write the file refused and moves the store to memory, keeping its values.
  void WriteFailed(std::string_view key);
  /// Logs a booking that reaches memory only, once writes no longer reach the file.
  void ReportUnsavedBooking(std::string_view what) const;
  /// Prepares the statements on `_db`; false when the table has another shape.
  bool Prepare();
  void Finalize();
  std::string Where() const;

  sqlite3* _db = nullptr;
  std::filesystem::path _file;
  sqlite3_stmt* _select = nullptr;
  sqlite3_stmt* _upsert = nullptr;
  sqlite3_stmt* _delete = nullptr;
  sqlite3_stmt* _add = nullptr;
  int _lockFd = -1;  // holds the file's lock while the store is open
  int _transactionDepth = 0;
  bool _transactionFailed = false;
  std::string _saveFailure;  // set once writes go to memory only
};

}  // namespace engine
