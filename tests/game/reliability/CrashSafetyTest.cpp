// A child process keeps booking missions into the preference file (progress keys through the
// store and SaveLoad, then the coin balance) and reports each committed balance on a pipe; it is
// killed with SIGKILL at random moments. After every kill the file must open cleanly, pass
// SQLite's integrity check and hold at least the last balance the child reported.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/mission/SaveLoad.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kCoinsPerMission = 25;

std::string WeaponOf(int mission) { return "W" + std::to_string(mission); }

// The child: resumes from the stored balance and books one mission per loop, forever.
[[noreturn]] void BookMissionsForever(const fs::path& file, int reportFd) {
  PreferenceStore::SetCurrent(PreferenceStore::Open(file));
  PreferenceStore& store = PreferenceStore::Current();
  for (int32_t mission = store.GetInt("totalCoins") / kCoinsPerMission + 1;; ++mission) {
    store.SetInt("CurLevel", mission % 5);
    store.SetInt("Theme0FLevel", mission % 5);
    Warden::SaveLoad::SetWeaponTag(WeaponOf(mission));
    store.SetInt("totalCoins", mission * kCoinsPerMission);
    if (write(reportFd, &mission, sizeof mission) != sizeof mission) _exit(3);
  }
}

std::string IntegrityOf(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  // Read-write: a journal left by the killed writer is rolled back by whoever opens next.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return verdict;
}

struct CrashSafetyTest : ::testing::Test {
  fs::path dir;
  fs::path file;
  std::mt19937 dice{std::random_device{}()};
  int totalReported = 0;
  int killsAmongWrites = 0;  // kills after the child's first report

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() / ("warden-crash-" + std::to_string(getpid()) + "-" + info->name());
    fs::remove_all(dir);
    file = dir / "prefs.sqlite3";
    const unsigned seed = std::random_device{}();
    dice.seed(seed);
    RecordProperty("seed", std::to_string(seed));
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs one child and kills it at a random moment up to `maxMicros` after it starts or, more
  // often, after its first report (so slow machines still see kills among the writes). Returns
  // the last mission it reported, or `previous` when it reported none.
  int RunAndKill(int maxMicros, int previous) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) ADD_FAILURE() << "pipe failed";
    const pid_t child = fork();
    if (child == 0) {
      close(pipeFds[0]);
      BookMissionsForever(file, pipeFds[1]);
    }
    close(pipeFds[1]);
    int last = previous;
    auto drain = [&] {
      int32_t mission;
      while (read(pipeFds[0], &mission, sizeof mission) == sizeof mission) {
        last = mission;
        ++totalReported;
      }
    };
    auto waitUntil = [&](std::chrono::steady_clock::time_point deadline, bool untilReport) {
      while (std::chrono::steady_clock::now() < deadline && !(untilReport && last != previous)) {
        pollfd watch{pipeFds[0], POLLIN, 0};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        poll(&watch, 1, static_cast<int>(left.count()) + 1);
        drain();
      }
    };
    fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    if (dice() % 4 != 0) waitUntil(std::chrono::steady_clock::now() + std::chrono::seconds(5), true);
    waitUntil(std::chrono::steady_clock::now() +
                  std::chrono::microseconds(std::uniform_int_distribution<int>(0, maxMicros)(dice)),
              false);
    if (last != previous) ++killsAmongWrites;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    drain();  // a report written before the kill still counts
    close(pipeFds[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own: " << status;
    return last;
  }

  // After a kill the store holds every reported mission and at most the one being booked; each
  // child resumes after what the store held, so `before` (the last mission found) also counts.
  // Returns the mission the store holds now.
  int ExpectIntact(int reported, int before, int kill) {
    SCOPED_TRACE("after kill " + std::to_string(kill) + ", last reported mission " + std::to_string(reported));
    LogCapture log;
    auto store = PreferenceStore::Open(file);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << (log.Entries().empty() ? "" : log.Entries()[0].message);
    EXPECT_EQ(IntegrityOf(file), "ok");
    if (!store->HasKey("totalCoins")) {
      EXPECT_EQ(std::max(reported, before), 0) << "the balance is gone";
      return 0;
    }
    const int coins = store->GetInt("totalCoins", -1);
    EXPECT_EQ(coins % kCoinsPerMission, 0) << coins;
    const int stored = coins / kCoinsPerMission;
    EXPECT_GE(stored, std::max(reported, before)) << "a saved balance was lost";
    EXPECT_LE(stored, std::max(reported, before) + 1);
    // Progress keys are written before the balance, so each is at the stored mission or the next.
    for (const char* key : {"CurLevel", "Theme0FLevel"}) {
      const int level = store->GetInt(key, -1);
      EXPECT_TRUE(level == stored % 5 || level == (stored + 1) % 5) << key << " = " << level;
    }
    const std::string weapon = store->GetString(Warden::SaveLoad::WeaponTagKey);
    EXPECT_TRUE(weapon == WeaponOf(stored) || weapon == WeaponOf(stored + 1)) << weapon;
    return stored;
  }

  void Soak(int kills, int maxMicros) {
    int stored = 0;
    for (int kill = 1; kill <= kills && !HasFailure(); ++kill) {
      const int reported = RunAndKill(maxMicros, stored);
      stored = ExpectIntact(reported, stored, kill);
    }
    // Most kills must land among writes, not only before the first one.
    EXPECT_GE(killsAmongWrites, kills / 2) << totalReported << " missions reported in all";
  }
};

// Quick run for every test pass: the first kills often land while the file is being created.
TEST_F(CrashSafetyTest, ProgressSurvivesTwentyKills) { Soak(20, 30'000); }

TEST_F(CrashSafetyTest, ProgressSurvivesTwoHundredKills) { Soak(200, 30'000); }

}  // namespace
