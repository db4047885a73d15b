// Run-over on the real opponents: a vehicle kills a soldier or a zombie only while the player drives.
#include <gtest/gtest.h>

#include <string>

#include "VehicleScene.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "game/mission/GameManager.h"
#include "game/mission/SoundManager.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/ZombieBehaviour.h"
#include "game/player/MainCamera.h"
#include "game/player/PlayerBehaviour.h"
#include "tests/support/FrameSteps.h"

using namespace engine;
using Warden::EnemyBehaviour;
using Warden::PlayerBehaviour;
using Warden::ZombieBehaviour;
using Warden::test::TestCar;

namespace {

// The player far off to one side, the car at the origin facing +Z and an opponent 8 units ahead.
struct RunOverFixture : ::testing::Test {
  static constexpr float Dt = 1.0f / 60;
  Warden::test::NoSubscribersLeft check;  // declared first: destroyed after the engine
  Engine engine;
  GameObject* level = engine.CreateGameObject("Level");
  PlayerBehaviour* player = nullptr;
  TestCar* car = nullptr;

  RunOverFixture() {
    Warden::test::ResetInput();
    Warden::GameManager::SetIsGamePaused(false);
    GameObject* floor = engine.CreateGameObject("Floor");
    floor->transform()->SetParent(level->transform(), false);
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
    level->GetScene()->GetService<NavMesh>().Rebuild(*level);
    GameObject* camera = engine.CreateGameObject("Camera");
    camera->SetTag(Warden::MainCamera::Tag);
    camera->AddComponent<Camera>();
    GameObject* sounds = engine.CreateGameObject("Sounds");
    sounds->AddComponent<Warden::SoundManager>()->soundSource = sounds->AddComponent<AudioSource>();
    player = engine.Instantiate("_Players/Player0")->GetComponent<PlayerBehaviour>();
    player->transform()->SetPosition({-60, 0, 0});
    car = new TestCar(engine, {0, 0, 0});
  }
  ~RunOverFixture() override { delete car; }
  template <class T>
  T* Spawn(const std::string& path) {
    const Prefab* prefab = PrefabRegistry::Find(path);
    EXPECT_NE(prefab, nullptr) << path;
    return prefab ? engine.Instantiate(*prefab, {0, 0, 8}, Mathf::Euler(0, 180, 0))->GetComponent<T>() : nullptr;
  }
  /// The car rolls into the opponent at 10 units per second, driven or empty.
  void Ram(bool driven) {
    engine::test::StepFrames(engine, 30, Dt);       // settle
    car->vehicle->PlayerGetIn();                    // brakes off, so the push carries it
    player->IsDrivingVehicle = driven;
    car->body->SetVelocity({0, 0, 10});
    for (int i = 0; i < 60; ++i) {
      player->hp = PlayerBehaviour::MaxHP;
      engine.Frame(Dt);
    }
  }
};

TEST_F(RunOverFixture, ASoldierRunOverDiesOnlyWhileThePlayerDrives) {
  for (bool driven : {false, true}) {
    SCOPED_TRACE(driven ? "driven" : "empty");
    car->root->transform()->SetPosition({0, 0, 0});
    car->body->SetVelocity({0, 0, 0});
    EnemyBehaviour* soldier = Spawn<EnemyBehaviour>("_Enemies/Rifleman");
    ASSERT_NE(soldier, nullptr);
    Ram(driven);
    EXPECT_EQ(soldier->IsAlive(), !driven);
    engine.Destroy(soldier->gameObject());
  }
}

// A zombie walks every frame, and a walking controller steps out of the body before the physics
// reports a touch, so its hit box's contact is handed over as the physics would hand it.
TEST_F(RunOverFixture, AZombieStruckOnAHitBoxDiesOnlyWhileThePlayerDrives) {
  ZombieBehaviour* zombie = Spawn<ZombieBehaviour>("_Zombies/Zombie");
  ASSERT_NE(zombie, nullptr);
  engine.Frame(Dt);
  Collider* hitBox = zombie->transform()->Find("Hips")->gameObject()->GetComponentInChildren<Collider>();
  ASSERT_NE(hitBox, nullptr);
  Collision strike;
  strike.Collider = hitBox;
  strike.GameObject = hitBox->gameObject();
  car->vehicle->OnCollisionEnter(strike);
  EXPECT_TRUE(zombie->IsAlive()) << "an empty vehicle";
  player->IsDrivingVehicle = true;
  car->vehicle->OnCollisionEnter(strike);
  EXPECT_FALSE(zombie->IsAlive());
}

}  // namespace
