// links: warden_content warden_game engine_prefs
// Costs of starting a mission: reading and checking a level file, and loading a whole map scene
// (blockout, panels, sound manager, the soldier) up to its first frame.
#include <benchmark/benchmark.h>

#include "content/Registration.h"
#include "content/scenes/LevelFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

void BM_ReadLevelFile(benchmark::State& state) {
  const auto path = content::LevelFile::PathOf("city");
  for (auto _ : state) benchmark::DoNotOptimize(content::LevelFile::Load(path));
}
BENCHMARK(BM_ReadLevelFile)->Unit(benchmark::kMicrosecond);

void BM_LoadMapScene(benchmark::State& state) {
  engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
  auto previous = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
  {
    engine::Engine engine;
    content::SceneCatalog::RegisterAll(engine.Scenes());
    int map = 0;
    for (auto _ : state) {
      engine.Scenes().LoadScene(1 + map++ % 4);
      engine.Frame(1 / 60.0f);  // the load happens at the start of this frame
    }
  }
  engine::PreferenceStore::SetCurrent(std::move(previous));
}
BENCHMARK(BM_LoadMapScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
