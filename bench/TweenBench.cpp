// links: engine_tween engine_core
// One update of 500 playing tweens, standalone or inside 100 looping sequences. Reports the
// time per frame and the heap allocations per frame, which steady play must keep at 0.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace engine;

// Values the tweens write, so the work is not optimised away.
struct Values {
  std::vector<float> floats = std::vector<float>(500);
  std::vector<Vector3> vectors = std::vector<Vector3>(500);
  std::vector<Quaternion> rotations = std::vector<Quaternion>(500, Mathf::Identity());
  std::vector<Color> colours = std::vector<Color>(500);
};

// Tween `i` of a mix of the four kinds.
Tween MakeTween(TweenSystem& tweens, Values& v, int i) {
  const float duration = 0.5f + static_cast<float>(i % 7) * 0.25f;
  switch (i % 4) {
    case 0:
      return tweens.To([&v, i] { return v.floats[i]; }, [&v, i](float x) { v.floats[i] = x; }, 10.0f, duration)
          .SetEase(Ease::OutBack);
    case 1:
      return tweens
          .To([&v, i] { return v.vectors[i]; }, [&v, i](Vector3 x) { v.vectors[i] = x; }, Vector3(1, 2, 3), duration)
          .SetEase(Ease::InOutSine);
    case 2:
      return tweens.To([&v, i] { return v.rotations[i]; }, [&v, i](Quaternion q) { v.rotations[i] = q; },
                       Mathf::Euler(0, 170, 20), duration);
    default:
      return tweens.To([&v, i] { return v.colours[i]; }, [&v, i](Color c) { v.colours[i] = c; }, Color::Red(), duration)
          .SetEase(Ease::Flash, 2);
  }
}

void Report(benchmark::State& state, long allocations) {
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["tweens"] = 500;
}

void BM_UpdateOf500Tweens(benchmark::State& state) {
  Engine engine;
  TweenSystem& tweens = engine.GetService<TweenSystem>();
  Values values;
  for (int i = 0; i < 500; ++i) MakeTween(tweens, values, i).SetLoops(-1, i % 2 ? LoopType::Yoyo : LoopType::Restart);
  tweens.Update(0.016f, 0.016f);  // first update reads the start values
  const engine::test::AllocationCounter allocated;
  for (auto _ : state) {
    tweens.Update(0.016f, 0.016f);
    benchmark::DoNotOptimize(values.floats.data());
  }
  Report(state, allocated.Count());
}
BENCHMARK(BM_UpdateOf500Tweens);

void BM_UpdateOf100SequencesOf5Tweens(benchmark::State& state) {
  Engine engine;
  TweenSystem& tweens = engine.GetService<TweenSystem>();
  Values values;
  for (int s = 0; s < 100; ++s) {
    Sequence sequence = tweens.NewSequence();
    for (int k = 0; k < 5; ++k) sequence.Append(MakeTween(tweens, values, s * 5 + k));
    sequence.AppendCallback([&values, s] { values.floats[s] += 0.0f; })
        .SetLoops(-1, s % 2 ? LoopType::Yoyo : LoopType::Restart);
  }
  tweens.Update(0.016f, 0.016f);
  const engine::test::AllocationCounter allocated;
  for (auto _ : state) {
    tweens.Update(0.016f, 0.016f);
    benchmark::DoNotOptimize(values.floats.data());
  }
  Report(state, allocated.Count());
}
BENCHMARK(BM_UpdateOf100SequencesOf5Tweens);

}  // namespace

BENCHMARK_MAIN();
