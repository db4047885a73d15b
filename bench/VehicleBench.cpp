// links: warden_game warden_content engine_platform
// One frame of a street with ten parked cars and jeeps, one of them driven in circles, and a
// helicopter flying its route: what the vehicles add to a mission's frame.
#include <benchmark/benchmark.h>

#include "content/prefabs/vehicles/HelicopterRoute.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "game/input/InputController.h"
#include "game/vehicles/Vehicle.h"

using namespace engine;

namespace {

constexpr float Dt = 1.0f / 60;

struct Street {
  Engine engine;
  Warden::Vehicle* driven = nullptr;

  Street() {
    GameObject* floor = engine.CreateGameObject("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
    for (int i = 0; i < 10; ++i) {
      const Prefab* prefab = PrefabRegistry::Find(i % 2 ? "_Vehicles/Jeep" : "_Vehicles/Car");
      GameObject* g = engine.Instantiate(*prefab, {i * 6.0f - 30, 0, 20}, Mathf::Euler(0, 0, 0));
      if (i == 0) driven = g->GetComponent<Warden::Vehicle>();
    }
    content::HelicopterRoute::Place(engine, {{{0, 30, 0}, 0}, {{60, 30, 0}, 8}, {{60, 30, 60}, 8}, {{0, 30, 60}, 8}});
    for (int i = 0; i < 60; ++i) engine.Frame(Dt);  // settle on the wheels
    driven->PlayerGetIn();
    Warden::InputController::SetVerticalMovement(1);
    Warden::InputController::SetHorizontalMovement(0.5f);
  }
  ~Street() {
    Warden::InputController::SetVerticalMovement(0);
    Warden::InputController::SetHorizontalMovement(0);
  }
};

void BM_VehicleStreetFrame(benchmark::State& state) {
  Street street;
  for (auto _ : state) street.engine.Frame(Dt);
}
BENCHMARK(BM_VehicleStreetFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
