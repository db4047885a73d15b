// Damaged files and a disk that refuses writes: the store says what is wrong, naming the file,
// and what was saved before is kept.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/prefs/PreferenceStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct BadFilesTest : ::testing::Test {
  fs::path dir;
  fs::path file;
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() / ("warden-badfiles-" + std::to_string(getpid()) + "-" + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "prefs.sqlite3";
  }
  void TearDown() override { fs::remove_all(dir); }

  // A store file holding a balance and enough rows to span several pages.
  static std::string RowText(int i) { return std::string(1200, static_cast<char>('a' + i)); }
  void SaveProgress() {
    auto store = PreferenceStore::Open(file);
    store->SetInt("totalCoins", 1234);
    for (int i = 0; i < 16; ++i) store->SetString("Row" + std::to_string(i), RowText(i));
  }
};

// A database damaged past its first page still opens as SQLite; the check on open must catch it,
// keep the damaged bytes under another name and say where they went.
TEST_F(BadFilesTest, DamagedDatabaseIsMovedAsideWithItsBytes) {
  SaveProgress();
  std::string bytes = Bytes(file);
  ASSERT_GT(bytes.size(), 3 * 4096u);
  std::memset(bytes.data() + 2 * 4096 + 8, 0x5a, 64);  // inside a table page: cell pointers and cells
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

  LogCapture log;
  auto store = PreferenceStore::Open(file);
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  const std::string& message = log.Entries().front().message;
  EXPECT_NE(message.find(file.string()), std::string::npos) << message;
  EXPECT_NE(message.find("moved it to"), std::string::npos) << message;
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_FALSE(store->HasKey("totalCoins"));

  int aside = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().rfind("prefs.sqlite3.unreadable-", 0) != 0) continue;
    ++aside;
    EXPECT_EQ(Bytes(entry.path()), bytes) << "the damaged file must be kept as it was";
  }
  EXPECT_EQ(aside, 1);
}

// With a file-size limit of one byte no write can land; in a child so the limit stays there.
TEST_F(BadFilesTest, DiskRefusingWritesLosesNothingSavedAndSaysSo) {
  SaveProgress();
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    LogCapture log;
    auto store = PreferenceStore::Open(file);
    for (int i = 0; i < 3; ++i) store->SetInt("totalCoins", 9999);
    const bool stillReads = store->GetInt("Row0Missing", 5) == 5;
    std::string report = std::to_string(log.Count(LogLevel::Error)) + (stillReads ? "\n" : " unreadable\n");
    for (const LogEntry& entry : log.Entries()) report += entry.message + "\n";
    (void)!write(pipeFds[1], report.data(), report.size());
    _exit(0);
  }
  close(pipeFds[1]);
  std::string report;
  char chunk[512];
  for (ssize_t n; (n = read(pipeFds[0], chunk, sizeof chunk)) > 0;) report.append(chunk, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not keep running: " << status;
  RecordProperty("refused_write_report", report);

  EXPECT_EQ(report.rfind("1\n", 0), 0u) << "three refused writes are reported once:\n" << report;
  EXPECT_NE(report.find("'totalCoins'"), std::string::npos) << report;
  EXPECT_NE(report.find(file.string()), std::string::npos) << report;
  EXPECT_EQ(report.find("unreadable"), std::string::npos) << report;

  LogCapture log;
  auto store = PreferenceStore::Open(file);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(store->GetInt("totalCoins"), 1234);
  EXPECT_EQ(store->GetString("Row15"), RowText(15));
}

}  // namespace
