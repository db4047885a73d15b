// links: engine_nav engine_core
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

using namespace engine;

namespace {

// A 200 m × 200 m ground with 300 blocks of buildings and crates scattered over it.
NavMeshGeometry CityLevel() {
  NavMeshGeometry g;
  g.Name = "BenchCity";
  g.AddBox(Vector3(0, -0.5f, 0), Vector3(200, 1, 200));
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-95, 95), size(1, 8), height(0.5f, 12), yaw(0, 360);
  for (int i = 0; i < 300; ++i) {
    const float h = height(rng);
    g.AddBox(Vector3(pos(rng), h / 2, pos(rng)), Vector3(size(rng), h, size(rng)), Mathf::Euler(0, yaw(rng), 0));
  }
  return g;
}

void NavMeshBuild200mWith300Boxes(benchmark::State& state) {
  Engine engine;
  NavMesh& nav = engine.Scenes().ActiveScene().GetService<NavMesh>();
  const NavMeshGeometry level = CityLevel();
  // The build waits for the first use, so the use is part of what is timed.
  for (auto _ : state) benchmark::DoNotOptimize(nav.Rebuild(level) && nav.IsBuilt());
  state.counters["polygons"] = nav.PolygonCount();
}
BENCHMARK(NavMeshBuild200mWith300Boxes)->Unit(benchmark::kMillisecond)->Iterations(5);

void CrowdUpdate100Agents(benchmark::State& state) {
  Engine engine;
  NavMesh& nav = engine.Scenes().ActiveScene().GetService<NavMesh>();
  nav.Rebuild(CityLevel());
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> pos(-60, 60);
  auto somewhere = [&] {
    NavMeshHit hit;
    while (!nav.SamplePosition(Vector3(pos(rng), 0, pos(rng)), 1, hit)) {
    }
    return hit.Position;
  };
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 100; ++i) {
    GameObject* g = engine.CreateGameObject("agent");
    g->transform()->SetPosition(somewhere());
    NavMeshAgent* a = g->AddComponent<NavMeshAgent>();
    a->Speed = 5;
    a->Acceleration = 20;
    a->SetDestination(somewhere());
    agents.push_back(a);
  }
  engine.Frame(1.0f / 60);
  for (auto _ : state) {
    // Only the crowd step is measured; arrivals get a new goal so the crowd stays busy.
    state.PauseTiming();
    for (NavMeshAgent* a : agents)
      if (!a->HasPath() || a->RemainingDistance() < 1) a->SetDestination(somewhere());
    state.ResumeTiming();
    nav.OnPhase(FramePhase::Tweens);
  }
}
BENCHMARK(CrowdUpdate100Agents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
