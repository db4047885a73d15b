#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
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
      if (!key.empty()) sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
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
  EXPECT_FALSE(store->HasKey("totalCoins"));
}

TEST(PreferenceStore, ValuesRoundTripLiterallyWhateverTheyContain) {
  LogCapture log;
  auto store = PreferenceStore::OpenInMemory();
  const std::vector<std::string> awkward = {
      "", "it's", "a;b", "\"q\"", "'); DROP TABLE prefs; --", "Ünï 🎯", std::string("nul\0inside", 10)};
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
  store->SetInt("AutoShot", 1);
  EXPECT_EQ(store->GetString("AutoShot", "dflt"), "dflt");
  EXPECT_EQ(store->GetFloat("AutoShot", 2.5f), 2.5f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains("'AutoShot' holds a int but was read as string"));

  store->SetString("AutoShot", "on");
  EXPECT_EQ(store->GetString("AutoShot"), "on");
  EXPECT_EQ(store->GetInt("AutoShot", -1), -1);

  store->DeleteKey("AutoShot");
  store->DeleteKey("never-there");
  EXPECT_FALSE(store->HasKey("AutoShot"));
  EXPECT_EQ(store->GetString("AutoShot"), "");
}

TEST(PreferenceStore, NanIsRefusedAndTheOldValueKept) {
  LogCapture log;
  auto store = PreferenceStore::OpenInMemory();
  store->SetFloat("Music", 0.5f);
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
    store->Flush();
  }
  EXPECT_EQ(Raw("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), "
            "value NOT NULL)");
  EXPECT_EQ(Raw("SELECT kind || ':' || typeof(value) FROM prefs WHERE key = ?1", "totalCoins"), "int:integer");
  EXPECT_EQ(Raw("SELECT kind || ':' || typeof(value) FROM prefs WHERE key = ?1", "TouchS"), "float:real");
  EXPECT_EQ(Raw("SELECT kind || ':' || value FROM prefs WHERE key = ?1", "nickname"), "string:Ann");

  auto again = PreferenceStore::Open(file);
  EXPECT_EQ(again->GetInt("totalCoins"), 250);
  EXPECT_EQ(again->GetFloat("TouchS"), 40.5f);
  EXPECT_EQ(again->GetString("nickname"), "Ann");
}

TEST_F(PreferenceFileTest, FileThatIsNoDatabaseIsMovedAsideNotOverwritten) {
  fs::create_directories(file.parent_path());
  const std::string garbage(4096, 'x');
  std::ofstream(file) << garbage;

  LogCapture log;
  auto store = PreferenceStore::Open(file);
  ASSERT_TRUE(store->IsPersistent());
  store->SetInt("CurLevel", 3);

  std::vector<fs::path> aside;
  for (const auto& entry : fs::directory_iterator(file.parent_path()))
    if (entry.path().filename().string().starts_with("prefs.sqlite3.unreadable-")) aside.push_back(entry.path());
  ASSERT_EQ(aside.size(), 1u);
  std::ifstream kept(aside[0]);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);

  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  const std::string& message = log.Entries()[0].message;
  EXPECT_NE(message.find(file.string()), std::string::npos) << message;
  EXPECT_NE(message.find(aside[0].string()), std::string::npos) << message;
  EXPECT_EQ(PreferenceStore::Open(file)->GetInt("CurLevel"), 3);
}

TEST_F(PreferenceFileTest, ForeignTableOfTheSameNameIsMovedAsideToo) {
  fs::create_directories(file.parent_path());
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE prefs(name TEXT); INSERT INTO prefs VALUES('mine')", nullptr, nullptr, nullptr);
  sqlite3_close(db);

  LogCapture log;
  auto store = PreferenceStore::Open(file);
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("moved it to"));
  store->SetInt("x", 1);
  EXPECT_EQ(store->GetInt("x"), 1);
}

TEST_F(PreferenceFileTest, UnwritableLocationFallsBackToMemoryAndSaysSo) {
  fs::create_directories(dir);
  std::ofstream(dir / "nested") << "a file where a directory should be";  // blocks even root

  LogCapture log;
  auto store = PreferenceStore::Open(file);
  EXPECT_FALSE(store->IsPersistent());
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Entries()[0].message.starts_with("Cannot write preferences at " + file.string()))
      << log.Entries()[0].message;
  EXPECT_EQ(log.Count("Progress will not be saved: preferences are kept in memory for this run"), 1);

  store->SetString("nickname", "Ann");
  EXPECT_EQ(store->GetString("nickname"), "Ann");
}

TEST(PreferenceStore, CurrentStoreIsTheInstalledOne) {
  auto mine = PreferenceStore::OpenInMemory();
  PreferenceStore* raw = mine.get();
  auto previous = PreferenceStore::SetCurrent(std::move(mine));
  EXPECT_EQ(&PreferenceStore::Current(), raw);
  PreferenceStore::Current().SetInt("Player", 2);
  EXPECT_EQ(raw->GetInt("Player"), 2);
  PreferenceStore::SetCurrent(std::move(previous));
}
