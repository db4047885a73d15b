// links: engine_physics engine_core
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// A 100 m square level: a floor and 499 boxes and pillars scattered over it.
PhysicsWorld& BuildLevel(Engine& engine) {
  // A fixed start value makes the level repeat from run to run. The unsigned product wraps at
  // 2^32, and the top 24 bits divided by 2^24 give a fraction from 0 up to just under 1, which a
  // float holds exactly. A shifted value of 2^23 is one half, so next(-48, 48) yields 0.
  unsigned seed = 12345;
  auto next = [&seed](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  GameObject* floor = engine.CreateGameObject("Floor");
  floor->transform()->SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
  // Counting from 1 leaves the floor as the 500th collider. Multiples of 5 become spheres, which
  // makes 99 spheres and 400 boxes.
  for (int i = 1; i < 500; ++i) {
    GameObject* g = engine.CreateGameObject("Block");
    // Values in braces are evaluated left to right, so x, y and z take their numbers in a fixed
    // order. Adding or removing a draw here shifts every later block.
    g->transform()->SetPosition({next(-48, 48), next(0, 3), next(-48, 48)});
    g->transform()->SetEulerAngles({0, next(0, 360), 0});
    if (i % 5 == 0)
      g->AddComponent<SphereCollider>()->SetRadius(next(0.3f, 1.5f));
    else
      g->AddComponent<BoxCollider>()->SetSize({next(0.5f, 4), next(0.5f, 4), next(0.5f, 4)});
  }
  engine.Frame(0.02f);
  return engine.Scenes().ActiveScene().GetService<PhysicsWorld>();
}

void BM_Raycasts10000Against500Colliders(benchmark::State& state) {
  Engine engine;
  PhysicsWorld& world = BuildLevel(engine);
  // The rays are prepared before the loop so that only the casts are timed. Origins lie above the
  // floor's top at y = 0, and directions are nearly level and not normalised here.
  std::vector<std::pair<Vector3, Vector3>> rays;
  unsigned seed = 777;
  auto next = [&seed](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 10000; ++i)
    rays.emplace_back(Vector3(next(-50, 50), next(0.5f, 2), next(-50, 50)),
                      Vector3(next(-1, 1), next(-0.2f, 0.2f), next(-1, 1)));
  int hits = 0;
  for (auto _ : state) {
    // Starting again from zero makes the counter show the hits of one pass, at most 10000,
    // whatever the iteration count.
    hits = 0;
    for (auto& [origin, direction] : rays)
      if (world.Raycast(origin, direction, 50.0f)) ++hits;
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits"] = hits;
  state.counters["rays/s"] = benchmark::Counter(10000.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Raycasts10000Against500Colliders)->Unit(benchmark::kMillisecond);

void BM_CharacterControllerMoves100(benchmark::State& state) {
  Engine engine;
  BuildLevel(engine);
  GameObject* player = engine.CreateGameObject("Player");
  auto* controller = player->AddComponent<CharacterController>();
  for (auto _ : state) {
    // Each iteration starts from the same spot. Otherwise the extra 0.05 in z would carry the
    // player about 5 units further with every 100 moves.
    player->transform()->SetPosition({0, 1.2f, 0});
    for (int i = 0; i < 100; ++i) {
      const float a = i * 0.37f;
      controller->Move({0.12f * std::cos(a), -0.1f, 0.12f * std::sin(a) + 0.05f});
    }
  }
  state.counters["moves/s"] = benchmark::Counter(100.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CharacterControllerMoves100)->Unit(benchmark::kMicrosecond);

void BM_StepWith500CollidersAnd50Bodies(benchmark::State& state) {
  Engine engine;
  BuildLevel(engine);
  for (int i = 0; i < 50; ++i) {
    GameObject* g = engine.CreateGameObject("Crate");
    // Ten crates to a row, 4 apart, each row starting one unit higher than the last. Crate 23 is
    // in column 3 of row 2, at (-6, 8, 0).
    g->transform()->SetPosition({(i % 10) * 4.0f - 18, 6 + i / 10, (i / 10) * 4.0f - 8});
    g->AddComponent<BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
    g->AddComponent<Rigidbody>()->SetMass(10);
  }
  PhysicsWorld& world = engine.Scenes().ActiveScene().GetService<PhysicsWorld>();
  // Stepping the world directly leaves the rest of the frame out of the timing. Nothing is reset,
  // so each step continues from where the previous one left the crates.
  for (auto _ : state) world.Step(0.02f);
  state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StepWith500CollidersAnd50Bodies)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
