// links: warden_content warden_game engine_platform engine_render engine_prefs
// Frames of a mission as the bot plays it, per map (level 5, the largest of each): the
// simulation frame headless (median and 99th percentile, heap allocations per frame) and the
// rendered frame at 1280×720 in a hidden window (median on whatever GL is current — llvmpipe
// under xvfb-run — with the draw calls and triangles of the heaviest frame). Allocations are counted
// by a replaced global operator new. Timings on a shared machine are noisy; the counts are not,
// nor are instructions: under valgrind --tool=callgrind --collect-atstart=no only the measured
// frames are collected. With MAP_FRAME_SHOTS=DIR set, the last rendered frame of each map is
// written to DIR/<map>-<preset>.png, to compare pictures before and after a renderer change.
// Rendered frames are measured at the high, the low and the phone preset (low at a render scale)
// and printed against the budget of a view: at most 150 draw calls and 150 000 triangles, a median of at most 16.7 ms
// on llvmpipe on a quiet machine (the process's CPU time a frame, every thread, is printed beside it, as it moves less
// with the load). The map load is timed too: the scene built, its first frame drawn and shown, generated textures
// included.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "content/Registration.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlWindow.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderOptions.h"
#include "engine/render/Renderer.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/core/AutoLoader.h"
#include "tests/support/AllocationCounter.h"

namespace {

const char* const kMaps[] = {"city", "desert", "dockyard", "snow"};
constexpr int kLevel = 5;
constexpr int kWarmUpFrames = 60;

std::unique_ptr<engine::SdlWindow>& Window() {
  static std::unique_ptr<engine::SdlWindow> window = [] {
    engine::WindowSettings s;
    s.Hidden = true;
    s.Vsync = false;
    s.Resizable = false;
    std::string error;
    auto w = engine::SdlWindow::Open(s, error);
    if (!w) std::fprintf(stderr, "map frame bench: %s\n", error.c_str());
    return w;
  }();
  return window;
}

constexpr int kBudgetDrawCalls = 150;
constexpr int kBudgetTriangles = 150000;
constexpr double kBudgetFrameMs = 16.7;
constexpr double kBudgetLoadMs = 300;

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

const char* Within(bool within) { return within ? "within" : "OVER"; }

double Percentile(std::vector<double> values, int percent) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, values.size() * percent / 100)];
}

// Loads map `index` at level 5 with the bot playing, runs the warm-up, then one frame per
// iteration; with `rendered` the renderer draws into the hidden window with the preset of the
// second argument (0 high, 1 low, 2 phone). WARDEN_GLES=1 draws on an OpenGL ES context, as a
// phone does; LP_NUM_THREADS=4 gives llvmpipe a phone's four cores.
void PlayFrames(benchmark::State& state, bool rendered) {
  const int map = static_cast<int>(state.range(0));
  const int presetIndex = rendered ? int(state.range(1)) : 0;
  const char* const presets[] = {"high", "low", "phone"};
  const char* preset = presets[presetIndex];
  state.SetLabel(rendered ? std::string(kMaps[map]) + " " + preset : kMaps[map]);
  if (rendered && !Window()) return state.SkipWithError("no display; run under xvfb-run");
  engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
  auto previous = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
  engine::PreferenceStore::Current().SetInt("CurTheme", map);
  engine::PreferenceStore::Current().SetInt("CurLevel", kLevel - 1);
  {
    engine::Engine engine;
    content::SceneCatalog::RegisterAll(engine.Scenes());
    Corvid::AutoLoader::LoadAutoLoadableObjects(engine);
    engine::Renderer& renderer = engine.GetService<engine::Renderer>();
    if (rendered) {
      renderer.AttachContext(Window()->DrawableWidth(), Window()->DrawableHeight());
      const engine::RenderOptions options[] = {engine::RenderOptions::High(), engine::RenderOptions::Low(),
                                               engine::RenderOptions::Phone()};
      renderer.SetOptions(options[presetIndex]);
    }
    const auto loadStart = std::chrono::steady_clock::now();
    engine.Scenes().LoadScene(1 + map);
    engine::GameObject* holder = engine.CreateGameObject("Autoplay");
    engine.DontDestroyOnLoad(holder);
    auto* bot = holder->AddComponent<Warden::AutoplayBot>();
    bot->Map = kMaps[map];
    bot->Level = kLevel;
    bot->TimeLimit = Warden::AutoplayBot::TimeLimitOf(kLevel);
    auto frame = [&] {
      engine.Frame(1 / 60.0f);
      if (rendered) Window()->Swap();  // waits for a software rasteriser to finish
    };
    frame();
    const double loadMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStart).count();
    for (int i = 1; i < kWarmUpFrames; ++i) frame();

    std::vector<double> times, cpu;
    // The heaviest frame's counts: an off-screen camera may draw only every few frames.
    engine::RenderStats most;
    const engine::test::AllocationCounter allocated;
    CALLGRIND_TOGGLE_COLLECT;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      const double cpuStart = ProcessCpuMs();
      frame();
      cpu.push_back(ProcessCpuMs() - cpuStart);
      most.DrawCalls = std::max(most.DrawCalls, renderer.Stats().DrawCalls);
      most.Triangles = std::max(most.Triangles, renderer.Stats().Triangles);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      state.SetIterationTime(seconds);
      times.push_back(seconds * 1000);
    }
    CALLGRIND_TOGGLE_COLLECT;
    const double perFrame = double(allocated.Count()) / double(times.size());
    state.counters["median_ms"] = Percentile(times, 50);
    state.counters["p99_ms"] = Percentile(times, 99);
    state.counters["allocs_per_frame"] = perFrame;
    if (rendered) {
      const engine::RenderStats& stats = most;
      const double median = Percentile(times, 50);
      state.counters["draw_calls"] = stats.DrawCalls;
      state.counters["triangles"] = stats.Triangles;
      state.counters["cpu_ms"] = Percentile(cpu, 50);
      state.counters["load_ms"] = loadMs;
      std::printf(
          "%s level %d rendered on %s, %s preset (scene %dx%d): median %.2f ms (%s 16.7), p99 %.2f ms, process CPU "
          "%.2f ms a frame, %d draw calls (%s 150), %d triangles (%s 150000); map load to its first frame %.0f ms "
          "(%s 300)\n",
          kMaps[map], kLevel, Window()->IsGles() ? "OpenGL ES" : "desktop GL", preset, renderer.SceneWidth(),
          renderer.SceneHeight(), median, Within(median <= kBudgetFrameMs), Percentile(times, 99), Percentile(cpu, 50),
          stats.DrawCalls, Within(stats.DrawCalls <= kBudgetDrawCalls), stats.Triangles,
          Within(stats.Triangles <= kBudgetTriangles), loadMs, Within(loadMs <= kBudgetLoadMs));
      if (const char* shots = std::getenv("MAP_FRAME_SHOTS"))
        renderer.SaveScreenshot(std::string(shots) + "/" + kMaps[map] + "-" + preset + ".png");
      renderer.DetachContext();
    } else {
      std::printf("%s level %d simulation: median %.3f ms, p99 %.3f ms, %.1f heap allocations per frame\n",
                  kMaps[map], kLevel, Percentile(times, 50), Percentile(times, 99), perFrame);
    }
  }
  engine::PreferenceStore::SetCurrent(std::move(previous));
}

void BM_SimulationFrame(benchmark::State& state) { PlayFrames(state, false); }
void BM_RenderedFrame(benchmark::State& state) { PlayFrames(state, true); }

BENCHMARK(BM_SimulationFrame)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(480);
BENCHMARK(BM_RenderedFrame)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);

}  // namespace

BENCHMARK_MAIN();
