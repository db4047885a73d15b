// Plays one level with `warden --headless --autoplay` on a fresh progress file and checks the
// outcome: won within the bot's bound, paid by the completion rule, progress booked.
//   autoplay_run WARDEN MAP LEVEL SEED WORKDIR
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "game/autoplay/AutoplayBot.h"

// POSIX leaves this declaration to the program; it is passed on so the game inherits the
// environment, such as its display and library settings.
extern char** environ;

namespace {

// The position is the theme number used in the preference keys, so the order matters: "dockyard"
// is 2 and its key is Theme2FLevel.
constexpr std::array<std::string_view, 4> kMaps{"city", "desert", "dockyard", "snow"};

// Expect adds to this instead of stopping, so one run can report several failures before main
// turns the count into an exit status.
int Failures = 0;

void Expect(bool ok, const std::string& what) {
  if (ok) return;
  std::fprintf(stderr, "FAILED: %s\n", what.c_str());
  ++Failures;
}

// Runs the game, passing its standard error through; returns its exit status and standard output.
std::optional<std::pair<int, std::string>> Run(const std::vector<std::string>& args) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // In the child the pipe's write end becomes standard output, and the read end, which only the
  // parent uses, is closed.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  // The pointers borrow the strings in args, which outlive the call; posix_spawn doesn't write to
  // them. The list must end in a null.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // There is no search along PATH, so argv[0] has to be a path to the program.
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its own write end before reading, or the read loop would never see the
  // end of the output.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  // The output is drained before waitpid; the other way round, a game that fills the pipe would
  // block while the parent waits for it.
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A death by signal is folded into the status as shells do: signal 9 gives 137.
  return std::pair{WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), text};
}

// Trailing newlines go first, so "a\nb\n" gives "b" and not an empty line; text without a newline
// is returned whole.
std::string LastLine(const std::string& text) {
  std::string trimmed = text;
  while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
  const size_t cut = trimmed.rfind('\n');
  return cut == std::string::npos ? trimmed : trimmed.substr(cut + 1);
}

// The progress a completion of `level` (0..4) of `theme` books when that level is the furthest
// one unlocked: the next level, or the next map after the last level.
void CheckProgress(const engine::PreferenceStore& prefs, int theme, int level) {
  const std::string frontier = "Theme" + std::to_string(theme) + "FLevel";
  // For theme 1 and level 2, both CurLevel and Theme1FLevel must read 3, and the theme stays 1.
  if (level < 4) {
    Expect(prefs.GetInt("CurTheme") == theme, "CurTheme stays " + std::to_string(theme));
    Expect(prefs.GetInt("CurLevel") == level + 1, "CurLevel advances to " + std::to_string(level + 1));
    Expect(prefs.GetInt(frontier) == level + 1, frontier + " advances to " + std::to_string(level + 1));
    return;
  }
  // After the last map there is nothing to move on to: theme 3 stays 3, and only CurLevel returns
  // to 0.
  const int next = theme < 3 ? theme + 1 : theme;
  Expect(prefs.GetInt("CurTheme") == next, "CurTheme moves on to " + std::to_string(next));
  Expect(prefs.GetInt("CurLevel") == 0, "CurLevel starts the next map at 0");
  if (theme < 3) {
    const std::string opened = "Theme" + std::to_string(next) + "FLevel";
    // HasKey makes sure the 0 was really stored and isn't just an absent key.
    Expect(prefs.HasKey(opened) && prefs.GetInt(opened) == 0, opened + " opens at 0");
    Expect(prefs.GetInt("FinalTheme") >= next, "FinalTheme reaches " + std::to_string(next));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: autoplay_run WARDEN MAP LEVEL SEED WORKDIR\n");
    return 2;
  }
  const std::string warden = argv[1], map = argv[2], level = argv[3], seed = argv[4];
  int theme = -1;
  for (size_t i = 0; i < kMaps.size(); ++i)
    if (map == kMaps[i]) theme = static_cast<int>(i);
  // Text without a leading number gives 0, which the range check below refuses.
  const int levelNumber = std::atoi(level.c_str());
  if (theme < 0 || levelNumber < 1 || levelNumber > 5) {
    std::fprintf(stderr, "autoplay_run: no map '%s' or level '%s'\n", map.c_str(), level.c_str());
    return 2;
  }
  // Levels run from 1 to 5 on the command line and from 0 to 4 in the preferences.
  const int levelIndex = levelNumber - 1;

  // Each map and level gets its own directory, emptied first so that progress from an earlier run
  // can't satisfy the checks.
  const std::filesystem::path dir = std::filesystem::path(argv[5]) / (map + "-" + level);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path prefsFile = dir / "prefs.sqlite3";
  {
    // A player who has reached this level: it is the furthest one unlocked on its map, and the
    // coins of the missions before it bought and equipped the P90 (weapon 7).
    auto prefs = engine::PreferenceStore::Open(prefsFile);
    // CheckProgress expects the frontier to move by one, which holds because the level played is
    // stored as the furthest. The store goes out of scope before the game opens the same file.
    prefs->SetInt("Theme" + std::to_string(theme) + "FLevel", levelIndex);
    prefs->SetInt("FinalTheme", theme);
    prefs->SetInt("WeaponStatus0", 1);
    prefs->SetInt("WeaponStatus7", 1);
    prefs->SetInt("SelectedGun", 7);
    prefs->SetString("Weapon", "P90");
  }

  const auto run = Run({warden, "--headless", "--autoplay", "--scene", map, "--level", level, "--seed", seed,
                        "--prefs", prefsFile.string()});
  if (!run) {
    std::fprintf(stderr, "autoplay_run: could not start %s\n", warden.c_str());
    return 1;
  }
  const auto& [status, out] = *run;
  const std::string line = LastLine(out);
  std::printf("%s\n", line.c_str());
  std::smatch m;
  // The groups are map, level, outcome, seconds, kills, headshots and coins, in that order; the
  // whole line must match.
  static const std::regex summary(
      R"(^mission (\w+) level (\d): (completed|lost) in ([0-9.]+) s, kills (\d+), headshots (\d+), coins \+(\d+)$)");
  if (!std::regex_match(line, m, summary)) {
    std::fprintf(stderr, "FAILED: the last line is not a mission summary (exit status %d)\n", status);
    return 1;
  }
  const int kills = std::stoi(m[5]), heads = std::stoi(m[6]), coins = std::stoi(m[7]);
  Expect(m[1] == map && m[2] == level, "the summary names " + map + " level " + level);
  // The game reports the outcome twice, in the summary and as exit status 0 for completed or 1 for
  // lost, and the two must agree.
  Expect(status == (m[3] == "completed" ? 0 : 1), "exit status " + std::to_string(status) + " matches the outcome");
  if (m[3] != "completed") {
    std::fprintf(stderr, "FAILED: the mission is lost\n");
    return 1;
  }
  Expect(std::stod(m[4]) <= Warden::AutoplayBot::TimeLimitOf(levelNumber), "completed within the level's bound");
  // With 10 kills and 4 headshots that is 750 + 400 = 1150 coins.
  Expect(coins == 75 * kills + 100 * heads, "coins +" + std::to_string(coins) + " = 75 per kill + 100 per headshot");
  const auto prefs = engine::PreferenceStore::Open(prefsFile);
  // No coins were seeded above, so the balance must equal this mission's pay exactly.
  Expect(prefs->GetInt("totalCoins") == coins, "the balance holds the coins paid");
  CheckProgress(*prefs, theme, levelIndex);
  return Failures == 0 ? 0 : 1;
}
