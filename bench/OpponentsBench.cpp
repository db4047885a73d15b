// links: warden_game warden_content engine_platform
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/hud/Radar.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyStates/AttackState.h"
#include "game/opponents/ZombieBehaviour.h"
#include "game/player/AbstractBullet.h"
#include "game/player/MainCamera.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerBullet.h"

using namespace engine;

namespace {

constexpr float Dt = 1.0f / 60;

void Box(Engine& engine, GameObject& level, const Vector3& at, const Vector3& size) {
  GameObject* g = engine.CreateGameObject("Block");
  g->transform()->SetParent(level.transform(), false);
  g->transform()->SetPosition(at);
  g->AddComponent<BoxCollider>()->SetSize(size);
}

// A 200 m square with 60 cover blocks, the player in the middle, `soldiers` soldiers (half of
// them patrolling), `zombies` zombies, a player firing away and `bullets` bullets flying over the field.
struct Battle {
  Engine engine;
  Warden::PlayerBehaviour* player = nullptr;
  std::mt19937 rng{5};

  explicit Battle(int soldiers = 50, int zombies = 50, int bullets = 100) {
    GameObject* level = engine.CreateGameObject("Level");
    Box(engine, *level, {0, -0.5f, 0}, {200, 1, 200});
    std::uniform_real_distribution<float> pos(-90, 90), size(1, 5);
    for (int i = 0; i < 60; ++i) Box(engine, *level, {pos(rng), 1.5f, pos(rng)}, {size(rng), 3, size(rng)});
    engine.Scenes().ActiveScene().GetService<NavMesh>().Rebuild(*level);
    GameObject* camera = engine.CreateGameObject("Camera");
    camera->SetTag(Warden::MainCamera::Tag);
    camera->AddComponent<Camera>();
    player = engine.Instantiate("_Players/Player0")->GetComponent<Warden::PlayerBehaviour>();
    player->IsFire = true;  // shooting: heard 30 units around
    Radar();
    Spawn("_Enemies/Rifleman", soldiers, pos, true);
    Spawn("_Zombies/Zombie", zombies, pos, false);
    for (int i = 0; i < bullets; ++i) Bullet(pos);
    Frames(120);  // everyone settles into patrols, chases and fights
  }

  // The mission's radar: every opponent's marker joins it and moves its icon each frame.
  void Radar() {
    GameObject* radar = engine.CreateGameObject("Radar", true);
    GameObject* picture = engine.CreateGameObject("Picture", true);
    picture->transform()->SetParent(radar->transform(), false);
    radar->AddComponent<Warden::Radar>()->radarImg = picture->AddComponent<Image>();
  }

  void Spawn(const char* path, int count, std::uniform_real_distribution<float>& pos, bool patrols) {
    const Prefab* prefab = PrefabRegistry::Find(path);
    for (int i = 0; i < count; ++i) {
      engine.BeginConstruction();
      GameObject* g = engine.Instantiate(*prefab, {pos(rng), 0, pos(rng)}, Mathf::Euler(0, pos(rng) * 2, 0));
      if (auto* enemy = g->GetComponent<Warden::EnemyBehaviour>(); enemy && patrols && i % 2 == 0) {
        for (int w = 0; w < 2; ++w) {
          GameObject* point = engine.CreateGameObject("Waypoint");
          point->transform()->SetPosition({pos(rng), 0, pos(rng)});
          enemy->PatrollingSettings.Waypoints.push_back({point->transform(), 1});
        }
      }
      engine.EndConstruction();
    }
  }

  // High over the field, slow, and long-lived: each one tests its path every frame.
  void Bullet(std::uniform_real_distribution<float>& pos) {
    const Prefab* prefab = PrefabRegistry::Find("_Weapons/Bullets/AK47");
    engine.BeginConstruction();  // the lifetime is read when the bullet awakes
    GameObject* g = engine.Instantiate(*prefab, {pos(rng), 20, pos(rng)}, Mathf::Euler(0, pos(rng) * 2, 0));
    auto* bullet = g->GetComponent<Warden::PlayerBullet>();
    bullet->speed = 5;
    bullet->lifeTime = 1e6f;
    engine.EndConstruction();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      player->RefillHP(Warden::PlayerBehaviour::MaxHP);
      engine.Frame(Dt);
    }
  }
};

// Times each frame of the loop; the counters get the median and the 90th percentile.
void TimeFrames(benchmark::State& state, Battle& battle) {
  std::vector<double> ms;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    battle.Frames(1);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
}

void SimulationFrame50Soldiers50Zombies100Bullets(benchmark::State& state) {
  Battle battle;
  TimeFrames(state, battle);
  // How busy the field was at the end: soldiers shooting, zombies on the move, bullets flying.
  int shooting = 0, hunting = 0;
  for (const Warden::EnemyBehaviour* e : battle.engine.FindObjectsOfType<Warden::EnemyBehaviour>())
    shooting += e->currentState == e->attackState.get() ? 1 : 0;
  for (const Warden::ZombieBehaviour* z : battle.engine.FindObjectsOfType<Warden::ZombieBehaviour>())
    hunting += z->currentState == z->chaseState.get() || z->currentState == z->attackState.get() ? 1 : 0;
  state.counters["soldiers_shooting"] = shooting;
  state.counters["zombies_hunting"] = hunting;
  state.counters["bullets"] = static_cast<double>(battle.engine.FindObjectsOfType<Warden::AbstractBullet>().size());
}
BENCHMARK(SimulationFrame50Soldiers50Zombies100Bullets)->Unit(benchmark::kMillisecond)->Iterations(600);

// The frame as the field fills: N opponents, half soldiers and half zombies, two bullets each in
// flight. The per-opponent figure stays flat when the cost grows no faster than the count.
void SimulationFrameScaling(benchmark::State& state) {
  const int opponents = static_cast<int>(state.range(0));
  Battle battle(opponents / 2, opponents / 2, 2 * opponents);
  TimeFrames(state, battle);
  state.counters["opponents"] = opponents;
  state.counters["us_per_opponent"] = 1000 * state.counters["median_ms"] / opponents;
}
BENCHMARK(SimulationFrameScaling)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
