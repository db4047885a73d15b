// Faults met while a mission runs, on the real executable: the game keeps running, says what is
// wrong once, and loses nothing saved.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int status = -1;
  std::string output;
};

// Runs warden with `args`; `fileSizeLimit` (bytes) and `environment` ("NAME=value") are set in
// the child before it starts.
Outcome RunWarden(std::vector<std::string> args, rlim_t fileSizeLimit = RLIM_INFINITY,
                  std::string environment = {}) {
  args.insert(args.begin(), WARDEN_BINARY);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeFds[1], 1);
    dup2(pipeFds[1], 2);
    close(pipeFds[0]);
    const rlimit limit{fileSizeLimit, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    if (!environment.empty()) putenv(environment.data());
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  Outcome outcome;
  char chunk[4096];
  for (ssize_t n; (n = read(pipeFds[0], chunk, sizeof chunk)) > 0;) outcome.output.append(chunk, size_t(n));
  close(pipeFds[0]);
  waitpid(child, &outcome.status, 0);
  return outcome;
}

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(FaultsWhilePlaying, DiskRefusingWritesKeepsTheMissionRunningAndSaysSoOnce) {
  const fs::path file = fs::temp_directory_path() / ("warden-refused-" + std::to_string(getpid()) + ".sqlite3");
  fs::remove(file);
  engine::PreferenceStore::Open(file)->SetInt("totalCoins", 4321);

  // The map start writes the mission choice; every write then meets the limit.
  const Outcome run = RunWarden({"--headless", "--offline", "--prefs", file.string(), "--scene", "city", "--level",
                                 "2", "--frames", "120"},
                                0);
  ASSERT_TRUE(WIFEXITED(run.status)) << "the game did not survive the refused writes:\n" << run.output;
  EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
  EXPECT_EQ(CountOf(run.output, "Cannot save preference"), 1) << run.output;
  EXPECT_EQ(CountOf(run.output, "Progress can no longer be saved to " + file.string()), 1) << run.output;

  auto store = engine::PreferenceStore::Open(file);
  EXPECT_EQ(store->GetInt("totalCoins"), 4321);
  EXPECT_FALSE(store->HasKey("CurLevel"));
  store.reset();
  fs::remove(file);
}

// A file that is not our store, one in use by another copy, or no file at all: the game says
// so naming the file and does not start, and the file is left as it was.
TEST(FaultsWhilePlaying, StoreFilesNotOursOrInUseStopTheStartAndAreLeftAsTheyAre) {
  const fs::path dir = fs::temp_directory_path() / ("warden-refuse-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path text = dir / "passwd", inUse = dir / "prefs.sqlite3";
  std::ofstream(text) << "root:x:0:0:root:/root:/bin/bash\n";
  auto held = engine::PreferenceStore::Open(inUse);
  held->SetInt("totalCoins", 1125);
  struct Case {
    fs::path file;
    int status;
    std::string says;
  };
  const Case cases[] = {
      {text, 2, "warden: Preference file " + text.string() + " is not an SQLite database; it was left as it is"},
      {inUse, 1, "warden: Preference file " + inUse.string() + " is in use by another copy of the game"},
      {"", 2, "--prefs expects the name of a file, not ''"},
  };
  for (const Case& c : cases) {
    const Outcome run = RunWarden(
        {"--headless", "--offline", "--prefs", c.file.string(), "--scene", "city", "--level", "1", "--frames", "5"});
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), c.status) << run.output;
    EXPECT_EQ(CountOf(run.output, c.says), 1) << run.output;
  }
  std::ifstream kept(text);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "root:x:0:0:root:/root:/bin/bash\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
  EXPECT_EQ(held->GetInt("CurLevel", -1), -1) << "the second copy wrote nothing";
  held.reset();
  fs::remove_all(dir);
}

// OpenAL Soft offered no backend at all: the window still plays, silently, and says so once.
TEST(FaultsWhilePlaying, MissingAudioDeviceIsOneMessageAndTheMissionRuns) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
  const fs::path file = fs::temp_directory_path() / ("warden-noaudio-" + std::to_string(getpid()) + ".sqlite3");
  const Outcome run = RunWarden(
      {"--offline", "--prefs", file.string(), "--scene", "city", "--level", "1", "--frames", "30"}, RLIM_INFINITY,
      "ALSOFT_DRIVERS=none");
  fs::remove(file);
  ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
  EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
  EXPECT_EQ(CountOf(run.output, "no audio device could be opened"), 1) << run.output;
}

// The data folder is gone, or holds folders where its files should be: each scene says which file
// it could not read and why, plays on with what it has, and the saved progress stays as it was.
TEST(FaultsWhilePlaying, UnreadableDataFolderNamesEachFileAndLosesNothingSaved) {
  const fs::path root = fs::temp_directory_path() / ("warden-nodata-" + std::to_string(getpid()));
  fs::remove_all(root);
  const fs::path folders = root / "folders";  // root may read even mode 000 files: folders cannot
  for (const char* file : {"data/catalog.json", "data/weapons.json", "data/deployment.json", "data/levels/city.json"})
    fs::create_directories(folders / file);
  const fs::path prefs = root / "prefs.sqlite3";
  {
    auto store = engine::PreferenceStore::Open(prefs);
    store->SetString("nickname", "Ace");
    store->SetInt("totalCoins", 4321);
    store->SetInt("Theme0FLevel", 2);
  }
  struct Case {
    fs::path data;
    std::string problem;
  };
  const Case cases[] = {{root / "missing", "no such file"}, {folders, "a folder, not a file"}};
  for (const Case& c : cases) {
    const std::string where = c.data.string() + "/data/";
    const std::string readable = "a readable regular file of at most 1048576 bytes (";
    const std::pair<const char*, std::vector<std::string>> scenes[] = {
        {"menu",
         {where + "catalog.json: (file): expected " + readable + c.problem + ")",
          where + "weapons.json: (file): expected " + readable + c.problem + ")",
          where + "deployment.json: (file): expected " + readable + c.problem + ")"}},
        {"city",
         {where + "levels/city.json: (file): expected " + readable + c.problem + ")",
          where + "weapons.json: (file): expected " + readable + c.problem + ")",
          where + "deployment.json: (file): expected " + readable + c.problem + ")"}}};
    for (const auto& [scene, messages] : scenes) {
      const Outcome run = RunWarden({"--headless", "--offline", "--prefs", prefs.string(), "--scene", scene, "--frames",
                                     "120"},
                                    RLIM_INFINITY, "WARDEN_CONTENT_DIR=" + c.data.string());
      ASSERT_TRUE(WIFEXITED(run.status)) << scene << " did not survive:\n" << run.output;
      EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
      for (const std::string& message : messages) EXPECT_EQ(CountOf(run.output, message), 1) << run.output;
      EXPECT_EQ(CountOf(run.output, "[error]"), 3) << "nothing else goes wrong:\n" << run.output;
    }
  }
  auto store = engine::PreferenceStore::Open(prefs);
  EXPECT_EQ(store->GetString("nickname"), "Ace");
  EXPECT_EQ(store->GetInt("totalCoins"), 4321);
  EXPECT_EQ(store->GetInt("Theme0FLevel"), 2);
  store.reset();
  fs::remove_all(root);
}

}  // namespace
