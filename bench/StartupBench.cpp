// links: benchmark::benchmark
// Whole-process figures of the `warden` executable, run as a player would start it: the time
// from start to the first drawn menu frame (windowed, under xvfb-run), a map scene loaded to its
// first frame headless, and the peak resident memory of a mission headless and windowed.
// Wall times are of the whole process, exit included, so they bound the figure from above; the
// CPU time of the process (all its threads) is reported beside them, as it varies less with the
// machine's load.
// The executable is found beside this build's bench/ folder, or at $WARDEN_BINARY.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path WardenBinary() {
  if (const char* path = std::getenv("WARDEN_BINARY")) return path;
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "warden";
}

struct Run {
  bool ok = false;
  double seconds = 0;
  double peakMegabytes = 0;
  double cpuSeconds = 0;
};

// Runs warden with `args` (its output dropped) on a fresh preference file.
Run RunWarden(std::vector<std::string> args) {
  const fs::path prefs = fs::temp_directory_path() / ("warden-bench-" + std::to_string(getpid()) + ".sqlite3");
  fs::remove(prefs);
  args.insert(args.begin(), {WardenBinary().string(), "--offline", "--prefs", prefs.string()});
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  Run run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  // A lost mission ends with status 1; only a crash or a missing binary is a failed run.
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) <= 1;
  fs::remove(prefs);
  return run;
}

void Measure(benchmark::State& state, const std::vector<std::string>& args, bool windowed) {
  if (windowed && !std::getenv("DISPLAY")) return state.SkipWithError("no DISPLAY: run under xvfb-run");
  if (!fs::exists(WardenBinary())) return state.SkipWithError(("no executable at " + WardenBinary().string()).c_str());
  double peak = 0, cpu = 0;
  for (auto _ : state) {
    const Run run = RunWarden(args);
    if (!run.ok) return state.SkipWithError("warden failed");
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.peakMegabytes);
    cpu += run.cpuSeconds;
  }
  state.counters["peak_rss_MB"] = peak;
  state.counters["process_cpu_ms"] = 1000 * cpu / static_cast<double>(state.iterations());
}

void StartToFirstMenuFrame(benchmark::State& state) { Measure(state, {"--frames", "1"}, true); }
BENCHMARK(StartToFirstMenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)
    ->ReportAggregatesOnly(true);

const char* const kMaps[] = {"city", "desert", "dockyard", "snow"};

void MapSceneToFirstFrameHeadless(benchmark::State& state) {
  Measure(state, {"--headless", "--scene", kMaps[state.range(0)], "--level", "1", "--frames", "1"}, false);
  state.SetLabel(kMaps[state.range(0)]);
}
BENCHMARK(MapSceneToFirstFrameHeadless)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

// A mission of up to 15 s of play with the bot; the counter is the figure, the time is not.
void MissionPeakMemory(benchmark::State& state) {
  const bool windowed = state.range(0) == 1;
  std::vector<std::string> args = {"--scene", "city", "--level", "1", "--autoplay", "--frames", "900"};
  if (!windowed) args.insert(args.begin(), "--headless");
  Measure(state, args, windowed);
  state.SetLabel(windowed ? "windowed" : "headless");
}
BENCHMARK(MissionPeakMemory)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
