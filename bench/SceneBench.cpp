// links: engine_core
// Tearing down a scene of N objects (half roots, half their children, each with a behaviour):
// the time per object must stay flat as N grows, which the fitted complexity reports.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"

namespace {

struct Marker : engine::Behaviour {};

void BM_DestroyScene(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<engine::Engine>();
    for (int i = 0; i < objects / 2; ++i) {
      engine::GameObject* root = engine->CreateGameObject("root");
      root->AddComponent<Marker>();
      engine->CreateGameObject("child")->transform()->SetParent(root->transform(), false);
    }
    state.ResumeTiming();
    engine.reset();
  }
  state.SetComplexityN(objects);
  state.counters["per_object"] = benchmark::Counter(
      static_cast<double>(objects), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DestroyScene)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
