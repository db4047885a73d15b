// links: engine_input engine_core
// Latching one frame of heavy input: 100 key events, 100 mouse motions and 10 fingers moving,
// then reading the four axes and every key by name, as a busy frame of play would.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"

using namespace engine;

namespace {

void BM_InputBusyFrame(benchmark::State& state) {
  Engine engine;
  Input& input = engine.GetService<Input>();
  InputFeed& feed = input.Feed();
  for (int f = 0; f < 10; ++f) feed.FingerDown(f + 1, {f * 10.0f, 0});
  input.OnPhase(FramePhase::BeginFrame);
  float y = 0;
  for (auto _ : state) {
    for (int k = 0; k < 50; ++k) {
      feed.KeyDown(static_cast<KeyCode>(1 + k));
      feed.KeyUp(static_cast<KeyCode>(1 + k));
    }
    for (int m = 0; m < 100; ++m) feed.MouseMove({1, 1});
    y += 1;
    for (int f = 0; f < 10; ++f) feed.FingerMove(f + 1, {f * 10.0f, y});
    input.OnPhase(FramePhase::BeginFrame);
    float sum =
        input.GetAxis("Horizontal") + input.GetAxis("Vertical") + input.GetAxis("Mouse X") + input.GetAxis("Mouse Y");
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
      sum += input.GetKeyDown(KeyNames::NameOf(static_cast<KeyCode>(k)));
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_InputBusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
