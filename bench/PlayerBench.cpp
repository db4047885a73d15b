// links: warden_game warden_content engine_platform
// Per-frame costs on the player's side: the soldier's own frame (ground test, movement, aim ray,
// animation and IK) while it walks and fires with 200 bullets in flight, and one rebuild of the
// grenade's predicted path (the most points a path can have).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/core/Events.h"
#include "game/input/InputController.h"
#include "game/player/MainCamera.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerBullet.h"
#include "game/player/PlayerGrenadeProjectile.h"
#include "game/player/PlayerWeapon.h"

using namespace engine;

namespace {

constexpr float Dt = 1.0f / 60;

// A floor, a block of walls, a tagged camera and the player, built afresh for each benchmark run.
// The engine is the first member, so it exists before the constructor body uses it and lasts as
// long as the player pointer.
struct Field {
  Engine engine;
  Warden::PlayerBehaviour* player = nullptr;

  Field() {
    GameObject* floor = engine.CreateGameObject("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
    for (int i = 0; i < 40; ++i) {
      GameObject* wall = engine.CreateGameObject("Wall");
      // Eight walls to a row, 10 apart, and five rows starting at z = 40. Wall 13 is column 5 of
      // row 1, at x = 15 and z = 50. A centre at 1.5 stands a wall 3 high on the floor.
      wall->transform()->SetPosition({static_cast<float>(i % 8) * 10 - 35, 1.5f, 40 + static_cast<float>(i / 8) * 10});
      wall->AddComponent<BoxCollider>()->SetSize({4, 3, 0.3f});
    }
    GameObject* camera = engine.CreateGameObject("Camera");
    camera->SetTag(Warden::MainCamera::Tag);
    camera->transform()->SetPosition({0.5f, 1.6f, -3});
    camera->AddComponent<Camera>();
    player = engine.Instantiate("_Players/Player0")->GetComponent<Warden::PlayerBehaviour>();
    // One simulated second passes before any timing starts.
    for (int i = 0; i < 60; ++i) engine.Frame(Dt);
  }
  // The movement input is static and outlives this object, so it is set back to zero for whatever
  // runs next.
  ~Field() { Warden::InputController::SetVerticalMovement(0); }

  void Bullets(int count) {
    const Prefab* bullet = PrefabRegistry::Find("_Weapons/Bullets/AK47");
    for (int i = 0; i < count; ++i) {
      GameObject* g = engine.Instantiate(*bullet, {static_cast<float>(i % 20) - 10, 1.2f, 0}, Mathf::Euler(-2, 0, 0));
      g->GetComponent<Warden::PlayerBullet>()->lifeTime = 1e6f;
    }
  }
};

void BM_PlayerFrameWithBulletsInFlight(benchmark::State& state) {
  Field field;
  Warden::InputController::SetVerticalMovement(1);
  Warden::PlayerWeapon* weapon = field.player->CurrentWeaponBehaviour();
  for (auto _ : state) {
    // The refill is kept out of the timing. A full magazine keeps ammunition from running out, and
    // the field is topped up to 200 bullets: with 170 left, 30 are added. With more than 200 the
    // count is negative and the loop in Bullets adds none.
    state.PauseTiming();
    weapon->BulletsInMag = weapon->MagCapacity;
    field.Bullets(200 - static_cast<int>(field.engine.FindObjectsOfType<Warden::PlayerBullet>().size()));
    state.ResumeTiming();
    // Requested after timing resumes and before the frame, so the cost of the shot is counted.
    Corvid::Events::FireRequested.Call();
    field.engine.Frame(Dt);
  }
}
BENCHMARK(BM_PlayerFrameWithBulletsInFlight)->Unit(benchmark::kMicrosecond);

// No frame runs inside the loop, so the time is that of the path calculation alone, repeated from
// the same start and velocity.
void BM_GrenadePathOfTwoHundredPoints(benchmark::State& state) {
  Field field;
  auto& world = field.engine.Scenes().ActiveScene().GetService<PhysicsWorld>();
  const Vector3 start(0, 1.5f, 0), velocity(0, 30, 2);  // straight up: no surface in its way
  for (auto _ : state) {
    auto path = Warden::PlayerGrenadeProjectile::Path(world, start, velocity, 0, LayerMask::Everything());
    benchmark::DoNotOptimize(path.data());
  }
}
BENCHMARK(BM_GrenadePathOfTwoHundredPoints)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
