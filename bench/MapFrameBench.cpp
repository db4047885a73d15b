// links: warden_content warden_game engine_platform engine_render engine_prefs
// Frames of a mission as the bot plays it, per map (level 5, the largest of each): the
// simulation frame headless (median and 99th percentile, heap allocations per frame) and the
// rendered frame at 1280×720 in a hidden window (median on whatever GL is current — llvmpipe
// under xvfb-run — with the draw calls and triangles of the last frame). Allocations are counted
// by a replaced global operator new. Timings on a shared machine are noisy; the counts are not,
// nor are instructions: under valgrind --tool=callgrind --collect-atstart=no only the measured
// frames are collected. With MAP_FRAME_SHOTS=DIR set, the last rendered frame of each map is
// written to DIR/<map>.png, to compare pictures before and after a renderer change.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/Registration.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlWindow.h"
#include "engine/prefs/PreferenceStore.h"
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

double Percentile(std::vector<double> values, int percent) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, values.size() * percent / 100)];
}

// Loads map `index` at level 5 with the bot playing, runs the warm-up, then one frame per
// iteration; with `rendered` the renderer draws into the hidden window.
void PlayFrames(benchmark::State& state, bool rendered) {
  const int map = static_cast<int>(state.range(0));
  state.SetLabel(kMaps[map]);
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
    if (rendered) renderer.AttachContext(Window()->DrawableWidth(), Window()->DrawableHeight());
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
    for (int i = 0; i < kWarmUpFrames; ++i) frame();

    std::vector<double> times;
    const engine::test::AllocationCounter allocated;
    CALLGRIND_TOGGLE_COLLECT;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      frame();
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
      state.counters["draw_calls"] = renderer.Stats().DrawCalls;
      state.counters["triangles"] = renderer.Stats().Triangles;
      std::printf("%s level %d rendered: median %.2f ms, p99 %.2f ms, %d draw calls, %d triangles\n", kMaps[map],
                  kLevel, Percentile(times, 50), Percentile(times, 99), renderer.Stats().DrawCalls,
                  renderer.Stats().Triangles);
      if (const char* shots = std::getenv("MAP_FRAME_SHOTS"))
        renderer.SaveScreenshot(std::string(shots) + "/" + kMaps[map] + ".png");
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
BENCHMARK(BM_RenderedFrame)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace

BENCHMARK_MAIN();
