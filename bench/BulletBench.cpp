// links: warden_game engine_physics engine_core
// Bullets' flight in steady play: 100 player bullets crossing an open field (a far wall to
// test against, nothing hit), one frame per iteration. Reports heap allocations per frame, which
// the flight must keep at 0, beside the same count for an empty frame, and the time per frame.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "game/player/PlayerBullet.h"
#include "tests/support/AllocationCounter.h"

namespace {

void Flight(benchmark::State& state) {
  const int bullets = static_cast<int>(state.range(0));
  engine::Engine engine;
  engine::GameObject* wall = engine.CreateGameObject("Wall");
  wall->transform()->SetPosition({0, 0, 5000});
  wall->AddComponent<engine::BoxCollider>()->SetSize({1000, 1000, 1});
  for (int i = 0; i < bullets; ++i) {
    engine::GameObject* g = engine.CreateGameObject("Bullet");
    engine.BeginConstruction();
    g->transform()->SetPosition({float(i % 10) - 5, 1, float(i / 10)});
    auto* bullet = g->AddComponent<Warden::PlayerBullet>();
    bullet->speed = 100;
    bullet->lifeTime = 1000;  // in flight for the whole run
    engine.EndConstruction();
  }
  for (int i = 0; i < 10; ++i) engine.Frame(1 / 60.0f);  // past Start and the first steps
  const engine::test::AllocationCounter allocated;
  for (auto _ : state) engine.Frame(1 / 60.0f);
  state.counters["allocs_per_frame"] = double(allocated.Count()) / double(state.iterations());
  state.counters["bullets"] = bullets;
}
BENCHMARK(Flight)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
