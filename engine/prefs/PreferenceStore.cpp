#include "engine/prefs/PreferenceStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kTag = "Prefs";
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, "
    "kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), value NOT NULL)";

// Resets a statement and drops its bindings however the caller leaves.
class StatementScope {
 public:
  explicit StatementScope(sqlite3_stmt* statement) : _statement(statement) {}
  ~StatementScope() {
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
  }
  StatementScope(const StatementScope&) = delete;
  StatementScope& operator=(const StatementScope&) = delete;

 private:
  sqlite3_stmt* _statement;
};

// Keys and values reach SQLite only as bound parameters. SQLITE_STATIC is safe because every
// statement is stepped and reset before the bound text goes out of scope.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  return stamp;
}

// Renames an unreadable file (and a journal that belongs to it) to a name no file has yet.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& error) {
  const std::string base = file.string() + ".unreadable-" + UtcStamp();
  std::filesystem::path aside = base;
  std::error_code probe;
  for (int n = 2; std::filesystem::exists(aside, probe) || std::filesystem::exists(aside.string() + "-journal", probe);
       ++n)
    aside = base + "-" + std::to_string(n);
  std::filesystem::rename(file, aside, error);
  if (error) return {};
  const std::filesystem::path journal = file.string() + "-journal";
  std::error_code ignored;
  if (std::filesystem::exists(journal, ignored)) std::filesystem::rename(journal, aside.string() + "-journal", ignored);
  return aside;
}

// Whether the file holds something other than an SQLite database. An empty file is an empty
// database to SQLite, and ours to create.
bool IsOtherThanSqlite(const std::filesystem::path& file) {
  static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  std::ifstream in(file, std::ios::binary);
  char head[sizeof kMagic] = {};
  in.read(head, sizeof head);
  const std::streamsize got = in.gcount();
  return got > 0 && (got < static_cast<std::streamsize>(sizeof head) || std::memcmp(head, kMagic, sizeof head) != 0);
}

// The store's lock: an exclusive flock on the file, taken without waiting. -1 with `problem` set
// when the file cannot be opened at all; -2 when another process holds the lock.
int LockStoreFile(const std::filesystem::path& file, std::string& problem) {
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    problem = std::strerror(errno);
    return -1;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return -2;
    problem = std::strerror(error);
    return -1;
  }
  return fd;
}

// Closes a lock descriptor that no store has taken over yet.
struct LockScope {
  int fd = -1;
  ~LockScope() {
    if (fd >= 0) ::close(fd);
  }
  int Release() { return std::exchange(fd, -1); }
};

// Our store holds one table of our shape, or nothing yet. -1 when the schema cannot be read.
int IsOurSchema(sqlite3* db) {
  sqlite3_stmt* query = nullptr;
  int ours = 1;
  if (sqlite3_prepare_v2(db,
                         "SELECT name FROM sqlite_master WHERE type IN ('table','view') AND name NOT LIKE 'sqlite_%' "
                         "UNION ALL SELECT 'column:' || name FROM pragma_table_info('prefs')",
                         -1, &query, nullptr) != SQLITE_OK)
    return -1;
  int columns = 0, code;
  while ((code = sqlite3_step(query)) == SQLITE_ROW) {
    const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    if (name == "column:key" || name == "column:kind" || name == "column:value")
      ++columns;
    else if (name != "prefs")
      ours = 0;
  }
  sqlite3_finalize(query);
  if (code != SQLITE_DONE) return -1;
  return ours && (columns == 0 || columns == 3) ? 1 : 0;
}

bool IsUnreadable(int code) {
  code &= 0xff;
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

}  // namespace

// The outcome of opening a file: a store, or why there is none.
struct PreferenceStore::Connection {
  std::unique_ptr<PreferenceStore> store;
  bool unreadable = false;  // our store, damaged
  bool foreign = false;     // an SQLite database of something else
  std::string problem;
};

PreferenceStore::PreferenceStore(sqlite3* db, std::filesystem::path file) : _db(db), _file(std::move(file)) {}

PreferenceStore::~PreferenceStore() {
  Finalize();
  sqlite3_close(_db);
  // Only after SQLite has closed the file: closing another descriptor of it drops its locks.
  if (_lockFd >= 0) ::close(_lockFd);
}

void PreferenceStore::Finalize() {
  for (sqlite3_stmt** statement : {&_select, &_upsert, &_delete, &_add}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
}

bool PreferenceStore::Prepare() {
  return sqlite3_prepare_v2(_db, "SELECT kind, value FROM prefs WHERE key = ?1", -1, &_select, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(_db,
                            "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                            -1, &_upsert, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(_db, "DELETE FROM prefs WHERE key = ?1", -1, &_delete, nullptr) == SQLITE_OK &&
         // The stored value is held to the range before the delta is added, so no sum overflows.
         sqlite3_prepare_v2(_db,
                            "INSERT INTO prefs(key, kind, value) VALUES(?1, 'int', max(?3, min(?4, ?2))) "
                            "ON CONFLICT(key) DO UPDATE SET kind = 'int', value = max(?3, min(?4, "
                            "CASE WHEN prefs.kind = 'int' THEN max(?3, min(?4, prefs.value)) ELSE 0 END + ?2)) "
                            "RETURNING value",
                            -1, &_add, nullptr) == SQLITE_OK;
}

PreferenceStore::Connection PreferenceStore::Connect(const std::filesystem::path& file) {
  Connection result;
  sqlite3* db = nullptr;
  const std::string name = file.empty() ? ":memory:" : file.string();
  const int opened = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, file));
  auto fail = [&](int code) {
    result.unreadable = IsUnreadable(code);
    result.problem = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return std::move(result);
  };
  if (opened != SQLITE_OK) return fail(opened);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 2000);  // a tool reading the file may hold SQLite's lock briefly

  // The first real read tells whether the file is a database at all, and whose.
  const int ours = IsOurSchema(db);
  if (ours == 0) {
    result.foreign = true;
    result.problem = "an SQLite database of something else (its tables are not this game's)";
    return result;
  }
  // quick_check catches damage further in, so a half-broken store is moved aside rather than
  // half-used.
  sqlite3_stmt* check = nullptr;
  int code = ours < 0 ? SQLITE_NOTADB : sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
  if (code == SQLITE_OK) {
    code = sqlite3_step(check);
    const unsigned char* verdict = code == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
    if (code == SQLITE_ROW && (!verdict || std::strcmp(reinterpret_cast<const char*>(verdict), "ok") != 0))
      code = SQLITE_CORRUPT;
    else if (code == SQLITE_ROW)
      code = SQLITE_OK;
  }
  sqlite3_finalize(check);
  // A plain error on this first read is a header SQLite refuses (an unknown schema format, say):
  // as unusable as a file that is no database at all.
  if ((code & 0xff) == SQLITE_ERROR) code = SQLITE_NOTADB;
  if (code != SQLITE_OK) return fail(code);

  if ((code = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(code);
  if (sqlite3_db_readonly(db, "main") == 1) {
    result.problem = "the file is read-only";
    return result;
  }
  if (!store->Prepare()) {
    result.unreadable = true;
    result.problem = sqlite3_errmsg(db);
    return result;
  }
  result.store = std::move(store);
  return result;
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemoryBecause(const std::string& problem) {
  Log::Error(kTag, problem);
  Log::Warning(kTag, "Progress will not be saved: preferences are kept in memory for this run");
  return OpenInMemory();
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file, Refusal* refusal,
                                                       std::string* message) {
  if (file.empty())
    return InMemoryBecause("No location for the preference file: neither XDG_DATA_HOME nor HOME is set");
  auto unwritable = [&](const std::string& why) {
    return InMemoryBecause(fmt::format("Cannot write preferences at {}: {}", file.string(), why));
  };
  auto refuse = [&](Refusal why, const std::string& text) -> std::unique_ptr<PreferenceStore> {
    if (refusal) *refusal = why;
    if (message)
      *message = text;
    else
      Log::Error(kTag, text);
    return nullptr;
  };
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (error) return unwritable(error.message());

  // Locked before anything is read, so a second copy of the game never touches a store in use.
  std::string problem;
  LockScope lock{LockStoreFile(file, problem)};
  if (lock.fd == -2)
    return refuse(Refusal::InUse,
                  fmt::format("Preference file {} is in use by another copy of the game", file.string()));
  if (lock.fd < 0) return unwritable(problem);
  if (IsOtherThanSqlite(file))
    return refuse(Refusal::NotADatabase,
                  fmt::format("Preference file {} is not an SQLite database; it was left as it is", file.string()));

  Connection connection = Connect(file);
  if (connection.foreign)
    return refuse(Refusal::ForeignDatabase,
                  fmt::format("Preference file {} is {}; it was left as it is", file.string(), connection.problem));
  if (connection.unreadable) {
    problem = connection.problem;
    connection = {};  // closes the file before it is renamed
    const std::filesystem::path aside = MoveAside(file, error);
    if (error) return unwritable(fmt::format("{}, and it could not be moved aside: {}", problem, error.message()));
    Log::Error(kTag, fmt::format("Preference file {} is a damaged store ({}); moved it to {} and started a fresh one",
                                 file.string(), problem, aside.string()));
    // The lock went with the renamed file; the fresh one needs its own.
    ::close(lock.Release());
    lock.fd = LockStoreFile(file, problem);
    if (lock.fd < 0) return unwritable(lock.fd == -2 ? "another copy of the game took it" : problem);
    connection = Connect(file);
  }
  if (!connection.store) return unwritable(connection.problem);
  connection.store->_lockFd = lock.Release();
  return std::move(connection.store);
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
  Connection connection = Connect({});
  if (!connection.store) {
    // Only an exhausted process gets here; nothing sensible can continue without a store.
    Log::Error(kTag, "Cannot create an in-memory preference store: " + connection.problem);
    std::abort();
  }
  return std::move(connection.store);
}

namespace {
std::unique_ptr<PreferenceStore>& CurrentSlot() {
  static std::unique_ptr<PreferenceStore> current;
  return current;
}
}  // namespace

PreferenceStore& PreferenceStore::Current() {
  std::unique_ptr<PreferenceStore>& current = CurrentSlot();
  if (!current) current = OpenInMemory();
  return *current;
}

std::unique_ptr<PreferenceStore> PreferenceStore::SetCurrent(std::unique_ptr<PreferenceStore> store) {
  std::swap(CurrentSlot(), store);
  return store;
}

std::string PreferenceStore::Where() const { return _file.empty() ? "memory" : _file.string(); }

void PreferenceStore::Report(std::string_view action, std::string_view key) const {
  Log::Error(kTag, fmt::format("Cannot {} preference '{}' in {}: {}", action, key, Where(), sqlite3_errmsg(_db)));
}

void PreferenceStore::WriteFailed(std::string_view key) {
  const std::string why = sqlite3_errmsg(_db);
  Log::Error(kTag, fmt::format("Cannot save preference '{}' in {}: {}", key, Where(), why));
  if (!_saveFailure.empty()) return;
  // The rows the file holds are copied into a fresh table in memory, where the run goes on; the
  // file keeps its last good state and its lock. Only rows: a trigger that refused writes stays.
  sqlite3* memory = nullptr;
  if (sqlite3_open(":memory:", &memory) != SQLITE_OK || sqlite3_exec(memory, kSchema, nullptr, nullptr, nullptr))
    std::abort();  // only an exhausted process
  sqlite3_stmt* rows = nullptr;
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(_db, "SELECT key, kind, value FROM prefs", -1, &rows, nullptr);
  sqlite3_prepare_v2(memory, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &insert, nullptr);
  while (rows && insert && sqlite3_step(rows) == SQLITE_ROW) {
    for (int column = 0; column < 3; ++column)
      sqlite3_bind_value(insert, column + 1, sqlite3_column_value(rows, column));
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(rows);
  sqlite3_finalize(insert);
  Finalize();
  sqlite3_close(_db);
  _db = memory;
  if (!Prepare()) std::abort();  // a schema just made in memory always prepares
  _saveFailure = why;
  Log::Warning(kTag, fmt::format("Progress can no longer be saved to {}: {}; it is kept in memory for this run",
                                 _file.string(), why));
}

bool PreferenceStore::FindRow(std::string_view key, const char* kind) const {
  BindText(_select, 1, key);
  const int code = sqlite3_step(_select);
  if (code == SQLITE_DONE) return false;
  if (code != SQLITE_ROW) {
    Report("read", key);
    return false;
  }
  if (!kind) return true;
  const char* stored = reinterpret_cast<const char*>(sqlite3_column_text(_select, 0));
  if (stored && std::strcmp(stored, kind) == 0) return true;
  Log::Warning(kTag, fmt::format("Preference '{}' holds a {} but was read as {}; using the default", key,
                                 stored ? stored : "?", kind));
  return false;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  StatementScope scope(_select);
  if (!FindRow(key, kInt)) return defaultValue;
  const sqlite3_int64 stored = sqlite3_column_int64(_select, 1);
  if (stored >= INT_MIN && stored <= INT_MAX) return static_cast<int>(stored);
  const int held = stored < 0 ? INT_MIN : INT_MAX;
  Log::Warning(kTag, fmt::format("Preference '{}' holds {}, beyond an int; read as {}", key, stored, held));
  return held;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  StatementScope scope(_select);
  return FindRow(key, kFloat) ? static_cast<float>(sqlite3_column_double(_select, 1)) : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  StatementScope scope(_select);
  if (!FindRow(key, kString)) return std::string(defaultValue);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_select, 1));
  return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(_select, 1)));
}

bool PreferenceStore::HasKey(std::string_view key) const {
  StatementScope scope(_select);
  return FindRow(key, nullptr);
}

bool PreferenceStore::Write(std::string_view key, sqlite3_stmt* PreferenceStore::*statement,
                            const std::function<void(sqlite3_stmt*)>& bind, sqlite3_int64* returned) {
  for (;;) {
    int code;
    {
      sqlite3_stmt* step = this->*statement;
      StatementScope scope(step);  // reset before a failure below finalizes the statement
      BindText(step, 1, key);
      bind(step);
      code = sqlite3_step(step);
      if (code == SQLITE_ROW) {
        if (returned) *returned = sqlite3_column_int64(step, 0);
        code = sqlite3_step(step);
      }
    }
    if (code == SQLITE_DONE) return true;
    // Inside a transaction the whole of it is rolled back and run again; see Transact.
    if (_transactionDepth > 0) {
      _transactionFailed = true;
      return false;
    }
    const bool wasOnFile = _saveFailure.empty() && IsPersistent();
    if (!wasOnFile) {
      Report("save", key);
      return false;
    }
    WriteFailed(key);  // then once more, in memory
  }
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  Write(key, &PreferenceStore::_upsert, [&](sqlite3_stmt* s) {
    BindText(s, 2, kInt);
    sqlite3_bind_int64(s, 3, value);
  });
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    Log::Error(kTag, fmt::format("Preference '{}' not saved: the value is not a number", key));
    return;
  }
  Write(key, &PreferenceStore::_upsert, [&](sqlite3_stmt* s) {
    BindText(s, 2, kFloat);
    sqlite3_bind_double(s, 3, value);
  });
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Write(key, &PreferenceStore::_upsert, [&](sqlite3_stmt* s) {
    BindText(s, 2, kString);
    BindText(s, 3, value);
  });
}

void PreferenceStore::ReportUnsavedBooking(std::string_view what) const {
  Log::Error(kTag,
             fmt::format("Cannot save {} in {}: {}; kept in memory for this run", what, _file.string(), _saveFailure));
}

int PreferenceStore::AddInt(std::string_view key, int delta, int min, int max) {
  // Every booking that misses the file is logged, not only the first.
  if (!_saveFailure.empty() && _transactionDepth == 0) ReportUnsavedBooking(fmt::format("preference '{}'", key));
  sqlite3_int64 total = 0;
  const bool done = Write(
      key, &PreferenceStore::_add,
      [&](sqlite3_stmt* s) {
        sqlite3_bind_int64(s, 2, delta);
        sqlite3_bind_int64(s, 3, min);
        sqlite3_bind_int64(s, 4, max);
      },
      &total);
  return done ? static_cast<int>(total) : GetInt(key);
}

bool PreferenceStore::Transact(const std::function<void()>& work) {
  if (_transactionDepth > 0) {
    work();
    return true;
  }
  if (!_saveFailure.empty()) ReportUnsavedBooking("a booking");
  for (;;) {
    _transactionFailed = false;
    // IMMEDIATE takes the write lock first, so the reads inside see what the writes build on.
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
      ++_transactionDepth;
      work();
      --_transactionDepth;
      if (!_transactionFailed && sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    }
    const std::string why = sqlite3_errmsg(_db);
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (!_saveFailure.empty() || !IsPersistent()) {
      Log::Error(kTag, fmt::format("Cannot save a booking in {}: {}", Where(), why));
      return false;
    }
    WriteFailed("(booking)");  // then the booking again, in memory
  }
}

void PreferenceStore::DeleteKey(std::string_view key) {
  Write(key, &PreferenceStore::_delete, [](sqlite3_stmt*) {});
}

void PreferenceStore::Flush() {
  const int code = sqlite3_db_cacheflush(_db);
  if (code != SQLITE_OK)
    Log::Error(kTag, fmt::format("Cannot flush preferences to {}: {}", Where(), sqlite3_errstr(code)));
}

}  // namespace engine
