#include "engine/prefs/PreferenceStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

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

bool IsUnreadable(int code) {
  code &= 0xff;
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

}  // namespace

// The outcome of opening a file: a store, or why there is none.
struct PreferenceStore::Connection {
  std::unique_ptr<PreferenceStore> store;
  bool unreadable = false;  // the file is there but is not (our) database
  std::string problem;
};

PreferenceStore::PreferenceStore(sqlite3* db, std::filesystem::path file) : _db(db), _file(std::move(file)) {}

PreferenceStore::~PreferenceStore() {
  sqlite3_finalize(_select);
  sqlite3_finalize(_upsert);
  sqlite3_finalize(_delete);
  sqlite3_close(_db);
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
  sqlite3_busy_timeout(db, 250);  // another instance of the game may hold the lock briefly

  // The first real read tells whether the file is a database at all; quick_check catches
  // damage further in, so a half-broken file is moved aside rather than half-used.
  sqlite3_stmt* check = nullptr;
  int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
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
  // A table of the same name but another shape fails here; that file is not ours to reuse.
  const bool prepared =
      sqlite3_prepare_v2(db, "SELECT kind, value FROM prefs WHERE key = ?1", -1, &store->_select, nullptr) ==
          SQLITE_OK &&
      sqlite3_prepare_v2(db,
                         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                         -1, &store->_upsert, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &store->_delete, nullptr) == SQLITE_OK;
  if (!prepared) {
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

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file) {
  if (file.empty())
    return InMemoryBecause("No location for the preference file: neither XDG_DATA_HOME nor HOME is set");
  auto unwritable = [&](const std::string& why) {
    return InMemoryBecause(fmt::format("Cannot write preferences at {}: {}", file.string(), why));
  };
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (error) return unwritable(error.message());

  Connection connection = Connect(file);
  if (connection.unreadable) {
    const std::string problem = connection.problem;
    connection = {};  // closes the file before it is renamed
    const std::filesystem::path aside = MoveAside(file, error);
    if (error) return unwritable(fmt::format("{}, and it could not be moved aside: {}", problem, error.message()));
    Log::Error(kTag, fmt::format("Preference file {} could not be opened as a database ({}); moved it to {} and "
                                 "started a fresh store",
                                 file.string(), problem, aside.string()));
    connection = Connect(file);
  }
  if (!connection.store) return unwritable(connection.problem);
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
  // A full or refusing disk fails every write; the player hears of it once, not every frame.
  if (_failing) return;
  _failing = true;
  Log::Error(kTag, fmt::format("Cannot {} preference '{}' in {}: {}", action, key, Where(), sqlite3_errmsg(_db)));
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
  return FindRow(key, kInt) ? static_cast<int>(sqlite3_column_int64(_select, 1)) : defaultValue;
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

void PreferenceStore::Upsert(std::string_view key) {
  BindText(_upsert, 1, key);
  if (sqlite3_step(_upsert) != SQLITE_DONE)
    Report("save", key);
  else
    _failing = false;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  StatementScope scope(_upsert);
  BindText(_upsert, 2, kInt);
  sqlite3_bind_int64(_upsert, 3, value);
  Upsert(key);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    Log::Error(kTag, fmt::format("Preference '{}' not saved: the value is not a number", key));
    return;
  }
  StatementScope scope(_upsert);
  BindText(_upsert, 2, kFloat);
  sqlite3_bind_double(_upsert, 3, value);
  Upsert(key);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  StatementScope scope(_upsert);
  BindText(_upsert, 2, kString);
  BindText(_upsert, 3, value);
  Upsert(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  StatementScope scope(_delete);
  BindText(_delete, 1, key);
  if (sqlite3_step(_delete) != SQLITE_DONE) Report("delete", key);
}

void PreferenceStore::Flush() {
  const int code = sqlite3_db_cacheflush(_db);
  if (code != SQLITE_OK)
    Log::Error(kTag, fmt::format("Cannot flush preferences to {}: {}", Where(), sqlite3_errstr(code)));
}

}  // namespace engine
