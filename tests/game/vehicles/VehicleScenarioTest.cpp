// The whole ride on real prefabs through the desktop keys: walk to the car, F to board, W to
// drive through a soldier, Space to brake, F to get out beside it; the camera follows behind.
#include <gtest/gtest.h>

#include "VehicleScene.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "game/input/DesktopInput.h"
#include "game/mission/GameManager.h"
#include "game/mission/SoundManager.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/player/MainCamera.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/TPSCamera.h"
#include "game/vehicles/PlayerVehicleAbility.h"

using namespace engine;
using Warden::EnemyBehaviour;
using Warden::PlayerBehaviour;
using Warden::PlayerVehicleAbility;
using Warden::Vehicle;

namespace {

// Builds a whole scene in the constructor and lets it settle, so a test body starts with a player
// on foot, a parked car and a standing soldier. Keys go through the engine's input feed, and
// DesktopInput is there to turn them into game input.
struct RideScenario : ::testing::Test {
  static constexpr float Dt = 1.0f / 60;
  Warden::test::NoSubscribersLeft check;  // declared first: destroyed after the engine
  Engine engine;
  Transform *rig = nullptr, *pivot = nullptr;
  PlayerBehaviour* player = nullptr;
  PlayerVehicleAbility* ability = nullptr;
  Vehicle* car = nullptr;
  EnemyBehaviour* soldier = nullptr;

  RideScenario() {
    // Input and the pause flag are static, so values left by an earlier test would outlive its
    // engine.
    Warden::test::ResetInput();
    Warden::GameManager::SetIsGamePaused(false);
    GameObject* floor = engine.CreateGameObject("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({300, 1, 300});
    GameObject* sounds = engine.CreateGameObject("Sounds");
    sounds->AddComponent<Warden::SoundManager>()->soundSource = sounds->AddComponent<AudioSource>();
    BuildCameraRig();
    engine.CreateGameObject("Input")->AddComponent<Warden::DesktopInput>();
    player = engine.Instantiate("_Players/Player0")->GetComponent<PlayerBehaviour>();
    ability = player->GetComponent<PlayerVehicleAbility>();
    // Side-on across the player's way, facing +X; the soldier stands in its path, looking away.
    car = Place("_Vehicles/Car", {0, 0, 7}, 90)->GetComponent<Vehicle>();
    soldier = Place("_Enemies/Rifleman", {16, 0, 7}, 90)->GetComponent<EnemyBehaviour>();
    // One second at Dt for everything to settle. Frames writes to player, so it cannot run before
    // the player has been instantiated.
    Frames(60);
  }
  ~RideScenario() override { Warden::test::ResetInput(); }

  // Builds root, pivot, container and camera as a chain of local offsets: the camera ends up 1.8
  // above the root (1.6 + 0.2), 0.6 to the right and 3.2 behind. The TPSCamera gets its three
  // pointers before EndConstruction closes the block.
  void BuildCameraRig() {
    engine.BeginConstruction();
    GameObject* root = engine.CreateGameObject("TPSCamera");
    rig = root->transform();
    pivot = TestCarPoint(rig, "Pivot", {0, 1.6f, 0});
    Transform* container = TestCarPoint(pivot, "CameraContainer", {0.6f, 0.2f, -3.2f});
    Transform* view = TestCarPoint(container, "Main Camera", {0, 0, 0});
    // CameraBehindCar looks the camera up by this tag.
    view->gameObject()->SetTag(Warden::MainCamera::Tag);
    view->gameObject()->AddComponent<Camera>();
    auto* tps = root->AddComponent<Warden::TPSCamera>();
    tps->pivot = pivot;
    tps->cameraContainer = container;
    tps->cameraTransform = view;
    engine.EndConstruction();
  }
  Transform* TestCarPoint(Transform* parent, const char* name, const Vector3& at) {
    return Warden::test::TestCar::Point(parent->gameObject(), name, at);
  }
  GameObject* Place(const char* path, const Vector3& at, float yaw) {
    const Prefab* prefab = PrefabRegistry::Find(path);
    EXPECT_NE(prefab, nullptr) << path;
    return engine.Instantiate(*prefab, at, Mathf::Euler(0, yaw, 0));
  }
  InputFeed& Keys() { return engine.GetService<Input>().Feed(); }
  // Holds the key for one frame and releases it for another, so a second Press of the same key
  // counts as a new press.
  void Press(KeyCode key) {
    Keys().KeyDown(key);
    Frames(1);
    Keys().KeyUp(key);
    Frames(1);
  }
  // Refills the health before each step, so damage cannot add up over a long run.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      player->hp = PlayerBehaviour::MaxHP;  // the ride is the subject, not the soldier's aim
      engine.Frame(Dt);
    }
  }
  // Tests the condition before each frame and returns the frames spent: 0 if it already holds,
  // limit if it never does. A condition that first holds after the last frame also returns limit,
  // so callers compare with less-than.
  template <class F>
  int FramesUntil(F done, int limit) {
    int n = 0;
    for (; n < limit && !done(); ++n) Frames(1);
    return n;
  }
  /// Whether the camera sits behind the car, along its heading.
  bool CameraBehindCar() const {
    const Transform* camera = engine.FindWithTag(Warden::MainCamera::Tag)->transform();
    const Vector3 back = camera->Position() - car->transform()->Position();
    // Projects the car-to-camera offset on the heading, so height and sideways shift do not count.
    // With the car facing +X and an offset of (-5, 2, 0) the product is -5, which passes; a camera
    // ahead gives a positive value.
    return glm::dot(back, car->transform()->Forward()) < -4;
  }
};

TEST_F(RideScenario, WalkBoardDriveOverASoldierAndGetOutBesideTheCar) {
  Keys().MouseMove({0, -400});  // look down 20 degrees at the default sensitivity, under the car's roof line
  Frames(1);
  Keys().KeyDown(KeyCode::W);
  const int walked = FramesUntil([&] { return ability->IsCarDetected(); }, 300);
  // W also drives, so it is released before boarding; otherwise the car would set off at once.
  Keys().KeyUp(KeyCode::W);
  ASSERT_LT(walked, 300) << "the car was never offered";
  Frames(10);

  Press(KeyCode::F);
  ASSERT_TRUE(player->IsDrivingVehicle);
  ASSERT_TRUE(car->IsPlayerIn());
  // Taken after boarding, so the distance checked below is covered by driving alone.
  const Vector3 parked = car->transform()->Position();

  Keys().KeyDown(KeyCode::W);
  Frames(180);
  Keys().KeyUp(KeyCode::W);
  EXPECT_GT(car->transform()->Position().x - parked.x, 8) << "three seconds of driving";
  EXPECT_FALSE(soldier->IsAlive()) << "run over";
  // The driver must have been carried along with the seat, to within 0.05, rather than left where
  // he boarded.
  EXPECT_NEAR(glm::distance(player->transform()->Position(), car->playerSit->Position()), 0, 0.05f);
  EXPECT_TRUE(CameraBehindCar());

  Keys().KeyDown(KeyCode::Space);
  Frames(90);
  Keys().KeyUp(KeyCode::Space);
  // Half a second with no key held: the speed check also shows that the car stays slow once the
  // hand brake is released.
  Frames(30);
  EXPECT_LT(glm::length(car->Body()->Velocity()), 1) << "braked to a stop";
  EXPECT_TRUE(CameraBehindCar()) << "recentred behind after the look input rested";

  Press(KeyCode::F);
  EXPECT_FALSE(player->IsDrivingVehicle);
  EXPECT_FALSE(car->IsPlayerIn());
  // Gives the player a second to come to rest on the floor before the grounded check.
  Frames(60);
  EXPECT_TRUE(player->IsGrounded);
  // Only the ground-plane distance to the car's root counts, since the two roots may differ in
  // height; it must lie between 1 and 3.5.
  const Vector3 toCar = car->transform()->Position() - player->transform()->Position();
  EXPECT_LT(glm::length(Vector3(toCar.x, 0, toCar.z)), 3.5f) << "beside the car";
  EXPECT_GT(glm::length(Vector3(toCar.x, 0, toCar.z)), 1) << "not inside it";
}

}  // namespace
