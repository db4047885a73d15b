// The content's vehicles and helicopter: what a level places works as built.
#include <gtest/gtest.h>

#include <string>

#include "VehicleScene.h"
#include "content/prefabs/vehicles/HelicopterRoute.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/PlayerBehaviour.h"
#include "tests/support/FrameSteps.h"

using namespace engine;
using Warden::InputController;

namespace {

// Builds the registered vehicles and the placed helicopter on a plain floor and checks that their
// parts are wired together and work. The vehicle test spawns each prefab, lets it settle, boards
// it, then drives and steers it through InputController while watching the visible wheels. The
// helicopter tests place a two-stop route and follow a plain marker, the rotors or the real player
// on its platform. Times are counted in frames of 1/60 s.
struct Prefabs : ::testing::Test {
  static constexpr float Dt = 1.0f / 60;
  Warden::test::NoSubscribersLeft check;  // declared first: destroyed after the engine
  Engine engine;

  Prefabs() {
    Warden::test::ResetInput();
    GameObject* floor = engine.CreateGameObject("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
  }
  // Also runs when a fatal assertion ends a test while the throttle is still set.
  ~Prefabs() override { Warden::test::ResetInput(); }
  void Frames(int n) { engine::test::StepFrames(engine, n, Dt); }
  // Needs the visible wheel to be the collider's first child; the vehicle test asserts that before
  // using it.
  static Transform* Shape(const WheelCollider& wheel) { return wheel.transform()->GetChild(0); }
};

TEST_F(Prefabs, EachVehicleHasFourWheelsSeatAndStandAndDrivesForward) {
  for (const char* path : {"_Vehicles/Car", "_Vehicles/Jeep"}) {
    SCOPED_TRACE(path);
    const Prefab* prefab = PrefabRegistry::Find(path);
    ASSERT_NE(prefab, nullptr);
    // Spawned at 45 degrees, so driving along a world axis instead of the car's own heading would
    // fail the checks below.
    GameObject* g = engine.Instantiate(*prefab, {0, 0, 0}, Mathf::Euler(0, 45, 0));
    auto* vehicle = g->GetComponent<Warden::Vehicle>();
    auto* drive = g->GetComponent<Warden::WheelDrive>();
    ASSERT_TRUE(vehicle && drive && g->GetComponent<Warden::VehicleHP>() && vehicle->Body());
    ASSERT_TRUE(vehicle->playerSit && vehicle->playerStand && vehicle->idleSound);
    Frames(60);
    ASSERT_EQ(drive->m_Wheels.size(), 4u);
    for (const auto& wheel : drive->m_Wheels) {
      ASSERT_EQ(wheel->transform()->ChildCount(), 1) << "a visible wheel on each collider";
      EXPECT_NE(wheel->transform()->GetChild(0)->gameObject()->GetComponent<MeshRenderer>(), nullptr);
    }
    const Vector3 start = g->transform()->Position();
    EXPECT_NEAR(start.y, 0, 0.3f) << "rests on its wheels";
    // Getting in lets the brakes off, so it has to come before the throttle.
    vehicle->PlayerGetIn();
    InputController::SetVerticalMovement(1);
    // With the single frame below this makes 120, or 2 s of driving; the last one is kept apart to
    // compare wheel rotations across it.
    Frames(119);
    // The visible wheels roll with the car: each turned about its axle from one frame to the next.
    std::vector<Quaternion> before;
    for (const auto& wheel : drive->m_Wheels) before.push_back(Shape(*wheel)->LocalRotation());
    Frames(1);
    for (std::size_t i = 0; i < before.size(); ++i)
      EXPECT_GT(Mathf::Angle(before[i], Shape(*drive->m_Wheels[i])->LocalRotation()), 1) << "wheel " << i;
    InputController::SetVerticalMovement(0);
    const Vector3 moved = g->transform()->Position() - start;
    // Projects the movement onto the car's starting heading, and the next check onto its right, so
    // forward travel and sideways drift are judged separately.
    EXPECT_GT(glm::dot(moved, Mathf::Euler(0, 45, 0) * Vector3(0, 0, 1)), 5) << "forward along its heading";
    EXPECT_LT(std::abs(glm::dot(moved, Mathf::Euler(0, 45, 0) * Vector3(1, 0, 0))), 1) << "straight";
    // Steering turns the front wheels' axles and leaves the rear ones square to the body.
    InputController::SetHorizontalMovement(1);
    Frames(20);
    for (const auto& wheel : drive->m_Wheels) {
      // Taken in the body's space, where the axle of an unsteered wheel lies along x. Rolling
      // turns the wheel about this axis and so leaves it unchanged.
      const Vector3 axle = g->transform()->InverseTransformDirection(Shape(*wheel)->Right());
      const float z = g->transform()->InverseTransformPoint(wheel->transform()->Position()).z;
      // An axle at (0.87, 0, -0.5) gives atan2(0.5, 0.87), about 30 degrees. The absolute values
      // make left and right steering, and axles pointing either way, read the same.
      const float steer = Mathf::Rad2Deg * std::atan2(std::abs(axle.z), std::abs(axle.x));
      if (z > 0) {
        EXPECT_GT(steer, 10) << "front wheels steer";
      } else {
        EXPECT_LT(steer, 2) << "rear wheels do not";
      }
    }
    InputController::SetHorizontalMovement(0);
    vehicle->PlayerGetOut();
    // Removed, with a frame to follow, so the next vehicle spawns on clear ground at the same
    // spot.
    engine.Destroy(g);
    Frames(1);
  }
}

TEST_F(Prefabs, ThePlacedHelicopterCarriesWhatRidesOnItsPlatform) {
  Warden::Helicopter* helicopter = content::HelicopterRoute::Place(engine, {{{0, 20, 0}, 0}, {{0, 20, 30}, 3}});
  ASSERT_NE(helicopter, nullptr);
  Transform* platform = helicopter->transform()->Find("Platform");
  ASSERT_NE(platform, nullptr);
  // A bare transform without physics, so only its parent can carry it.
  Transform* rider = Warden::test::TestCar::Point(platform->gameObject(), "Rider", {0, 0.1f, 0});
  Frames(1);
  EXPECT_LT(rider->Position().z, 0.5f) << "starts at the first stop";
  // 20 for the route, less 4 for the hanging platform, plus the rider's own 0.1.
  EXPECT_NEAR(rider->Position().y, 16.1f, 0.01f) << "four under the helicopter";
  // 4 s, which outlasts the 3 s leg.
  Frames(240);
  EXPECT_NEAR(rider->Position().z, 30, 0.1f);
  EXPECT_TRUE(helicopter->motorSound->IsPlaying());
}

TEST_F(Prefabs, TheHelicopterTurnsItsMainRotorFlatAndItsTailRotorAcrossTheTail) {
  Warden::Helicopter* helicopter = content::HelicopterRoute::Place(engine, {{{0, 20, 0}, 0}, {{0, 20, 30}, 3}});
  ASSERT_NE(helicopter, nullptr);
  Transform* main = helicopter->rotor.Get();
  Transform* tail = helicopter->tailRotor.Get();
  ASSERT_TRUE(main && tail);
  for (Transform* rotor : {main, tail}) EXPECT_NE(rotor->gameObject()->GetComponent<MeshRenderer>(), nullptr);
  Frames(1);
  const Quaternion main0 = main->LocalRotation(), tail0 = tail->LocalRotation();
  Frames(1);
  // Turning, and by less than a blade's spacing a frame, so the eye follows the blades round.
  EXPECT_GT(Mathf::Angle(main0, main->LocalRotation()), 2);
  EXPECT_LT(Mathf::Angle(main0, main->LocalRotation()), 45);
  EXPECT_GT(Mathf::Angle(tail0, tail->LocalRotation()), 2);
  EXPECT_LT(Mathf::Angle(tail0, tail->LocalRotation()), 90);
  // The absolute dot product is 1 when the axes are parallel, whichever way each points.
  EXPECT_NEAR(std::abs(glm::dot(main->Up(), helicopter->transform()->Up())), 1, 1e-3f);
  EXPECT_NEAR(std::abs(glm::dot(tail->Up(), helicopter->transform()->Right())), 1, 1e-3f);
  EXPECT_LT(tail->LocalPosition().z, -5) << "at the tail";
}

TEST_F(Prefabs, ThePlayerRidesThePlatformOfAHelicopterPlacedInALevel) {
  GameObject* level = engine.CreateGameObject("Level");
  // Switched off before the helicopter is placed under it, so the flight cannot begin until the
  // level is on.
  level->SetActive(false);
  Warden::Helicopter* helicopter =
      content::HelicopterRoute::Place(engine, {{{0, 20, 0}, 0}, {{0, 20, 30}, 3}}, level->transform());
  ASSERT_NE(helicopter, nullptr);
  auto* player = engine.Instantiate("_Players/Player0")->GetComponent<Warden::PlayerBehaviour>();
  // Joins the platform while the level is off, so he is aboard before the first move.
  player->transform()->SetParent(helicopter->transform()->Find("Platform"), false);
  player->transform()->SetLocalPosition({0, 0.2f, 0});
  Frames(30);
  // In an active scene the index would be 1 after a single frame, so 0 after 30 shows that the
  // route has not begun.
  EXPECT_EQ(helicopter->nextPointIndex, 0) << "waits for its level";
  level->SetActive(true);
  Frames(240);
  const Vector3 at = player->transform()->Position();
  EXPECT_NEAR(at.z, 30, 0.5f);
  // The same 16.1 as the marker, with a wider margin because he is set down at 0.2 and finds his
  // own footing.
  EXPECT_NEAR(at.y, 16.1f, 0.3f) << "standing on the deck";
}

}  // namespace
