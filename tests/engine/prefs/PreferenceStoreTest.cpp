/*
 * Checks the preference store both in memory and on disk, from plain reads and writes to files it
 * must refuse. The file tests look at the result from two sides: through PreferenceStore and
 * through SQLite directly, using Raw or a connection of their own. A file has one open store at a
 * time, so a store is closed before the same file is opened again. LogCapture counts what was
 * reported, since several failures return a usable store or value and show only in the log.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/prefs/PreferenceStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A private directory per test, removed afterwards.
struct PreferenceFileTest : ::testing::Test {
  fs::path dir;
  fs::path file;
  // Process id and test name keep parallel runs apart, and removing the directory first clears
  // what a crashed run with the same id left behind. Nothing is created here, so Open has to make
  // the missing parent directories itself.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() / ("warden-prefs-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(dir);
    file = dir / "nested" / "prefs.sqlite3";
  }
  void TearDown() override { fs::remove_all(dir); }

  // Reads one column of one row straight from the file, bypassing the store.
  std::string Raw(const std::string& sql, const std::string& key = {}) const {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    std::string out = "<none>";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
      // Bound only when given, as the query on sqlite_master has no parameter.
      if (!key.empty()) sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      // The text belongs to the statement, so it is copied into out before the statement is
      // finalized.
      if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
  }
};

}  // namespace

TEST(PreferenceStore, FreshStoreAnswersDefaults) {
  auto store = PreferenceStore::OpenInMemory();
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_EQ(store->GetInt("totalCoins"), 0);
  EXPECT_EQ(store->GetInt("totalCoins", 7), 7);
  EXPECT_EQ(store->GetString("nickname"), "");
  EXPECT_EQ(store->GetString("nickname", "Bot"), "Bot");
  EXPECT_EQ(store->GetFloat("TouchS", 40), 40.0f);
  // Asking with a default must not store that default.
  EXPECT_FALSE(store->HasKey("totalCoins"));
}

TEST(PreferenceStore, ValuesRoundTripLiterallyWhateverTheyContain) {
  LogCapture log;
  auto store = PreferenceStore::OpenInMemory();
  // The last entry passes its length, 10, because a plain literal would end at the NUL and become
  // "nul". The first makes the empty string a key as well as a value.
  const std::vector<std::string> awkward = {
      "", "it's", "a;b", "\"q\"", "'); DROP TABLE prefs; --", "Ünï 🎯", std::string("nul\0inside", 10)};
  // Everything is written before anything is read back, so two keys that were cut or merged into
  // one would show as a wrong value.
  for (const std::string& text : awkward) {
    store->SetString(text, text);
    store->SetInt(text + "#", -123456);
  }
  for (const std::string& text : awkward) {
    EXPECT_TRUE(store->HasKey(text));
    EXPECT_EQ(store->GetString(text), text);
    EXPECT_EQ(store->GetInt(text + "#"), -123456);
  }
  store->SetInt("max", std::numeric_limits<int>::max());
  store->SetInt("min", std::numeric_limits<int>::min());
  store->SetFloat("f", -0.1f);
  store->SetFloat("big", 3.4e38f);
  EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(store->GetFloat("f"), -0.1f);
  EXPECT_EQ(store->GetFloat("big"), 3.4e38f);
  EXPECT_FALSE(store->HasKey("Max")) << "keys are case-sensitive";
  EXPECT_TRUE(log.Entries().empty());
}

TEST(PreferenceStore, KindsReplaceEachOtherAndAMismatchReadsTheDefault) {
  LogCapture log;
  auto store = PreferenceStore::OpenInMemory();
  // A key has one value of one kind. Reading it as another kind gives the caller's default and a
  // warning, while setting another kind replaces the value.
  store->SetInt("AutoShot", 1);
  EXPECT_EQ(store->GetString("AutoShot", "dflt"), "dflt");
  EXPECT_EQ(store->GetFloat("AutoShot", 2.5f), 2.5f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains("'AutoShot' holds a int but was read as string"));

  store->SetString("AutoShot", "on");
  EXPECT_EQ(store->GetString("AutoShot"), "on");
  EXPECT_EQ(store->GetInt("AutoShot", -1), -1);

  store->DeleteKey("AutoShot");
  // Deleting a key that does not exist is allowed and does nothing.
  store->DeleteKey("never-there");
  EXPECT_FALSE(store->HasKey("AutoShot"));
  EXPECT_EQ(store->GetString("AutoShot"), "");
}

TEST(PreferenceStore, NanIsRefusedAndTheOldValueKept) {
  LogCapture log;
  auto store = PreferenceStore::OpenInMemory();
  store->SetFloat("Music", 0.5f);
  // SQLite turns a bound NaN into NULL, which the table's NOT NULL column would reject, so the
  // store has to catch it first and keep 0.5.
  store->SetFloat("Music", std::nanf(""));
  EXPECT_EQ(store->GetFloat("Music"), 0.5f);
  EXPECT_EQ(log.Count("Preference 'Music' not saved: the value is not a number"), 1);
}

TEST_F(PreferenceFileTest, ValuesPersistAcrossReopenInTheExactTable) {
  {
    auto store = PreferenceStore::Open(file);
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->File(), file);
    store->SetInt("totalCoins", 250);
    store->SetFloat("TouchS", 40.5f);
    store->SetString("nickname", "Ann");
    // The block then ends and closes the store, without which the second Open below would be
    // refused.
    store->Flush();
  }
  // SQLite keeps the CREATE statement as text, so this comparison fails on a change of spacing as
  // well as of columns. Existing files carry this exact table.
  EXPECT_EQ(Raw("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), "
            "value NOT NULL)");
  // The value column has no declared type, so SQLite stores what it is given without converting
  // it, and typeof shows whether the number went in as an integer or a real.
  EXPECT_EQ(Raw("SELECT kind || ':' || typeof(value) FROM prefs WHERE key = ?1", "totalCoins"), "int:integer");
  EXPECT_EQ(Raw("SELECT kind || ':' || typeof(value) FROM prefs WHERE key = ?1", "TouchS"), "float:real");
  EXPECT_EQ(Raw("SELECT kind || ':' || value FROM prefs WHERE key = ?1", "nickname"), "string:Ann");

  auto again = PreferenceStore::Open(file);
  EXPECT_EQ(again->GetInt("totalCoins"), 250);
  EXPECT_EQ(again->GetFloat("TouchS"), 40.5f);
  EXPECT_EQ(again->GetString("nickname"), "Ann");
}

// Only our store is opened: any other file, or another program's database, is refused and left
// exactly as it was (a text file once became FILE.unreadable-<stamp> with a database in its place).
TEST_F(PreferenceFileTest, FilesThatAreNotOurStoreAreRefusedAndLeftUntouched) {
  // Returns a function that builds a database at a given path by running sql. It closes the
  // connection, so the file is complete before its bytes are read.
  const auto database = [](const char* sql) {
    return [sql](const fs::path& at) {
      sqlite3* db = nullptr;
      sqlite3_open(at.c_str(), &db);
      sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
      sqlite3_close(db);
    };
  };
  const auto text = [](std::string bytes) { return [bytes](const fs::path& at) { std::ofstream(at) << bytes; }; };
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    PreferenceStore::Refusal refusal;
    const char* says;
  };
  // The cases cover content without an SQLite header, both long enough for its 100 bytes and
  // shorter, and valid databases with a foreign layout. The third has a table called prefs, so the
  // name alone must not be enough.
  const Case cases[] = {
      {"a text file", text(std::string(4096, 'x')), PreferenceStore::Refusal::NotADatabase,
       "is not an SQLite database"},
      {"a short file", text("root:x:0:0"), PreferenceStore::Refusal::NotADatabase, "is not an SQLite database"},
      {"a table of our name but another shape",
       database("CREATE TABLE prefs(name TEXT); INSERT INTO prefs VALUES('mine')"),
       PreferenceStore::Refusal::ForeignDatabase, "is an SQLite database of something else"},
      {"another program's tables", database("CREATE TABLE invoices(id INTEGER); INSERT INTO invoices VALUES(7)"),
       PreferenceStore::Refusal::ForeignDatabase, "is an SQLite database of something else"},
  };
  for (const Case& c : cases) {
    // Starts each case from an empty directory, so the count of entries at the end concerns this
    // case alone.
    fs::remove_all(dir);
    fs::create_directories(file.parent_path());
    c.make(file);
    std::ifstream before(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(before), {});

    LogCapture log;
    PreferenceStore::Refusal refusal = PreferenceStore::Refusal::None;
    std::string message;
    // A refusal returns null and explains itself through the two output arguments. It is not
    // logged as an error, because reporting it is left to the caller.
    EXPECT_EQ(PreferenceStore::Open(file, &refusal, &message), nullptr) << c.what;
    EXPECT_EQ(refusal, c.refusal) << c.what;
    EXPECT_TRUE(message.starts_with("Preference file " + file.string() + " " + c.says)) << message;
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the caller says it: " << c.what;
    std::ifstream after(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), bytes) << c.what;
    // One entry means that no journal, backup or renamed copy was left beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1) << c.what;
  }
}

TEST_F(PreferenceFileTest, AStoreInUseIsRefusedToASecondOpenUntilItCloses) {
  auto first = PreferenceStore::Open(file);
  first->SetInt("totalCoins", 5);
  PreferenceStore::Refusal refusal = PreferenceStore::Refusal::None;
  std::string message;
  EXPECT_EQ(PreferenceStore::Open(file, &refusal, &message), nullptr);
  EXPECT_EQ(refusal, PreferenceStore::Refusal::InUse);
  EXPECT_EQ(message, "Preference file " + file.string() + " is in use by another copy of the game");
  // Closing gives up the hold on the file. The value is there afterwards without a call to Flush.
  first.reset();
  auto second = PreferenceStore::Open(file);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetInt("totalCoins"), 5);
}

// The sum is cut to the given range: 2250 - 5000 becomes 0, and 999990 + 1125 = 1001115 becomes
// 1000000. The result is both returned and stored.
TEST_F(PreferenceFileTest, AddingIsOneStatementHeldToItsRange) {
  auto store = PreferenceStore::Open(file);
  EXPECT_EQ(store->AddInt("coins", 1125, 0, 1000000), 1125);
  EXPECT_EQ(store->AddInt("coins", 1125, 0, 1000000), 2250);
  EXPECT_EQ(store->AddInt("coins", -5000, 0, 1000000), 0);
  store->SetInt("coins", 999990);
  EXPECT_EQ(store->AddInt("coins", 1125, 0, 1000000), 1000000);
  store->SetString("coins", "many");
  // The text counts as 0, so 0 + 7 = 7, and the key changes from string to int.
  EXPECT_EQ(store->AddInt("coins", 7, 0, 1000000), 7) << "a value of another kind counts as none";
  EXPECT_EQ(Raw("SELECT kind || ':' || value FROM prefs WHERE key = ?1", "coins"), "int:7");
}

// Values written from outside the game: 4294967396 was once cut to 100.
TEST_F(PreferenceFileTest, IntegersBeyondAnIntAreHeldAtItsEndsWithAWarning) {
  // Opens and closes at once, just to have the store create its table for the direct INSERT below.
  PreferenceStore::Open(file).reset();
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "INSERT INTO prefs VALUES('up', 'int', 4294967396), ('down', 'int', -9000000000)", nullptr, nullptr,
               nullptr);
  sqlite3_close(db);
  auto store = PreferenceStore::Open(file);
  LogCapture log;
  // 4294967396 is 2^32 + 100, so keeping the low 32 bits would give 100. The store must answer
  // with the nearest int instead.
  EXPECT_EQ(store->GetInt("up"), std::numeric_limits<int>::max());
  EXPECT_EQ(store->GetInt("down"), std::numeric_limits<int>::min());
  EXPECT_EQ(log.Count("Preference 'up' holds 4294967396, beyond an int; read as 2147483647"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  // Adding 10 to the largest int would overflow an int, so the result of 1000 also shows that the
  // sum is held to the range without wrapping. From a cut value of 100 it would be 110.
  EXPECT_EQ(store->AddInt("up", 10, 0, 1000), 1000) << "a sum starts from the value held in range";
}

// A file that opens but refuses writes: every refused write is logged, the run goes on in memory
// with the right values, and the file keeps what it held.
TEST_F(PreferenceFileTest, RefusedWritesGoOnInMemoryAndLeaveTheFileAsItWas) {
  {
    auto store = PreferenceStore::Open(file);
    store->SetInt("totalCoins", 1000);
    store->SetInt("CurLevel", 1);
  }
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // The triggers refuse both ways of writing a row but leave reading alone, so the store opens
  // normally and meets the refusal at its first write.
  sqlite3_exec(db,
               "CREATE TRIGGER no_update BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END;"
               "CREATE TRIGGER no_insert BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END;",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);

  LogCapture log;
  auto store = PreferenceStore::Open(file);
  // Nothing has been written yet, so no failure is known at this point.
  ASSERT_TRUE(store->SaveFailure().empty());
  // The refused sum still counts from the value in the file: 1000 + 1125 = 2125, now held in
  // memory.
  EXPECT_EQ(store->AddInt("totalCoins", 1125, 0, 1000000), 2125);
  // Transact reports success although the file refused, because the change took effect in memory.
  // The read inside it sees level 1 and sets 2.
  EXPECT_TRUE(store->Transact([&] { store->SetInt("CurLevel", store->GetInt("CurLevel") + 1); }));
  store->SetString("nickname", "Ann");
  EXPECT_EQ(store->GetInt("totalCoins"), 2125);
  EXPECT_EQ(store->GetInt("CurLevel"), 2);
  EXPECT_EQ(store->GetString("nickname"), "Ann");
  EXPECT_EQ(store->SaveFailure(), "refused");
  EXPECT_EQ(log.Count(LogLevel::Error), 2) << "the refusal, then the booking after it; not the plain set";
  EXPECT_TRUE(log.Contains("Cannot save preference 'totalCoins' in " + file.string() + ": refused"));
  EXPECT_EQ(log.Count("Cannot save a booking in " + file.string() + ": refused; kept in memory for this run"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  // Closes the store, so the reads below show what a later run would find: the values from before
  // the refusals.
  store.reset();
  EXPECT_EQ(Raw("SELECT value FROM prefs WHERE key = ?1", "totalCoins"), "1000");
  EXPECT_EQ(Raw("SELECT value FROM prefs WHERE key = ?1", "CurLevel"), "1");
}

TEST_F(PreferenceFileTest, UnwritableLocationFallsBackToMemoryAndSaysSo) {
  fs::create_directories(dir);
  // The store needs a directory of this name, and a plain file in its place makes creating it
  // fail.
  std::ofstream(dir / "nested") << "a file where a directory should be";  // blocks even root

  LogCapture log;
  auto store = PreferenceStore::Open(file);
  // Unlike a refused file, a location that cannot be written still yields a store, so callers have
  // to ask IsPersistent to tell the difference.
  EXPECT_FALSE(store->IsPersistent());
  // An ASSERT, because the next check reads the first log entry and needs it to exist.
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Entries()[0].message.starts_with("Cannot write preferences at " + file.string()))
      << log.Entries()[0].message;
  EXPECT_EQ(log.Count("Progress will not be saved: preferences are kept in memory for this run"), 1);

  store->SetString("nickname", "Ann");
  EXPECT_EQ(store->GetString("nickname"), "Ann");
}

TEST(PreferenceStore, CurrentStoreIsTheInstalledOne) {
  auto mine = PreferenceStore::OpenInMemory();
  // Taken before the move, which leaves mine empty.
  PreferenceStore* raw = mine.get();
  auto previous = PreferenceStore::SetCurrent(std::move(mine));
  EXPECT_EQ(&PreferenceStore::Current(), raw);
  PreferenceStore::Current().SetInt("Player", 2);
  EXPECT_EQ(raw->GetInt("Player"), 2);
  // Puts the earlier store back for the tests that follow. The one installed here is given up with
  // it, so raw must not be used from here on.
  PreferenceStore::SetCurrent(std::move(previous));
}
