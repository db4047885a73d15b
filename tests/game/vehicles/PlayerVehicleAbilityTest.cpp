// Detection, boarding and leaving on the real player soldier, with the on-screen buttons.
#include <gtest/gtest.h>

#include "VehicleScene.h"
#include "engine/render/Camera.h"
#include "game/core/CanvasManager.h"
#include "game/core/Subscriptions.h"
#include "game/mission/GameManager.h"
#include "game/player/MainCamera.h"
#include "game/player/PlayerBehaviour.h"
#include "game/vehicles/PlayerVehicleAbility.h"
#include "game/vehicles/VehicleDetection.h"
#include "tests/support/FrameSteps.h"

using namespace engine;
using Corvid::Events;
using Warden::PlayerBehaviour;
using Warden::PlayerVehicleAbility;
using Warden::test::TestCar;

namespace {

// Counts the four vehicle events.
struct EventCounts {
  int detect = 0, undetect = 0, getIn = 0, getOut = 0;
  // EventCounts has no destructor of its own, so ending the subscriptions is left to this member.
  Corvid::Subscriptions subscriptions;
  EventCounts() {
    subscriptions.Add(Events::PlayerDetectVehicle, this, &EventCounts::Detect);
    subscriptions.Add(Events::PlayerUndetectVehicle, this, &EventCounts::Undetect);
    subscriptions.Add(Events::PlayerGetInVehicle, this, &EventCounts::GetIn);
    subscriptions.Add(Events::PlayerGetOutVehicle, this, &EventCounts::GetOut);
  }
  void Detect() { ++detect; }
  void Undetect() { ++undetect; }
  void GetIn() { ++getIn; }
  void GetOut() { ++getOut; }
};

// The player at the origin, a main camera that tests point, and the car side-on in front, its
// body box 2.5 units from the player.
struct AbilityFixture : ::testing::Test {
  static constexpr float Dt = 1.0f / 60;
  Warden::test::NoSubscribersLeft check;  // declared first: destroyed after the engine
  // Sits between the check and the engine: it outlives the engine and is gone before the check
  // looks for leftover subscribers.
  EventCounts counts;
  Engine engine;
  Transform* camera = nullptr;
  PlayerBehaviour* player = nullptr;
  PlayerVehicleAbility* ability = nullptr;
  GameObject* skin = nullptr;
  // Built with a reference to the engine, so it has to be declared after it. The z value puts the
  // body 2.5 from the player, which the first test asserts.
  TestCar car{engine, {0, 0, 2.3318f}};
  Warden::VehicleDetection* buttons = nullptr;
  GameObject *getIn = nullptr, *getOut = nullptr;

  AbilityFixture() {
    Warden::test::ResetInput();
    // The pause flag is static and would otherwise carry over from an earlier test.
    Warden::GameManager::SetIsGamePaused(false);
    car.root->transform()->SetEulerAngles({0, 90, 0});
    GameObject* floor = engine.CreateGameObject("Floor");
    // The box is 1 high and centred at -0.5, which puts its top at y = 0.
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
    GameObject* view = engine.CreateGameObject("Camera");
    view->SetTag(Warden::MainCamera::Tag);
    view->AddComponent<Camera>();
    camera = view->transform();
    camera->SetPosition({0, 1.6f, -3});
    // Turned away before the player exists, so the car is not in view when the ability first looks
    // and the counts start at zero.
    LookAway();
    player = engine.Instantiate("_Players/Player0")->GetComponent<PlayerBehaviour>();
    // The soldier prefab carries the ability, with its figure as the skin it hides.
    ability = player->GetComponent<PlayerVehicleAbility>();
    skin = player->transform()->Find("Hips")->gameObject();
    BuildButtons();
    Frames(60);  // lands
  }
  // Both button fields and the canvas manager are in place before construction ends. SceneLoaded
  // is raised last, when the components that react to it are there.
  void BuildButtons() {
    engine.BeginConstruction();
    GameObject* canvas = engine.CreateGameObject("Canvas");
    GameObject* element = engine.CreateGameObject("VehicleDetection");
    element->transform()->SetParent(canvas->transform(), false);
    buttons = element->AddComponent<Warden::VehicleDetection>();
    getIn = TestCar::Point(element, "GetIn", {})->gameObject();
    getOut = TestCar::Point(element, "GetOut", {})->gameObject();
    buttons->getInVehichleUI = getIn;
    buttons->getOutVehicleUI = getOut;
    canvas->AddComponent<Corvid::CanvasManager>();
    engine.EndConstruction();
    Events::SceneLoaded.Call();
  }
  void Frames(int n) { engine::test::StepFrames(engine, n, Dt); }
  // Detection follows the camera, so a frame has to run after aiming before counts or buttons can
  // be read.
  void LookAtCar() {
    camera->LookAt(car.shell->transform()->Position());
    Frames(1);
  }
  void LookAway() {
    // Yaw 180 faces -Z, while the car stands on the +Z side.
    camera->SetEulerAngles({-20, 180, 0});
    Frames(1);
  }
  // Raises the same request for boarding and leaving; which one happens depends on whether the
  // player is already driving.
  void Use() {
    Events::UseVehicleRequested.Call();
    Frames(1);
  }
};

TEST_F(AbilityFixture, LookingAtAVehicleWithinReachDetectsItOnceAndTurningAwayUndetectsOnce) {
  // The reach tests below set limits of 2 and 3 around this distance, so it is pinned down first.
  ASSERT_NEAR(glm::distance(player->transform()->Position(), car.shell->transform()->Position()), 2.5f, 0.05f);
  LookAtCar();
  // Further frames with the car in view must not raise the event again; it marks a change, not a
  // state.
  Frames(5);
  EXPECT_EQ(counts.detect, 1);
  EXPECT_TRUE(ability->IsCarDetected());
  EXPECT_TRUE(getIn->ActiveSelf());
  LookAway();
  Frames(5);
  EXPECT_EQ(counts.undetect, 1);
  EXPECT_EQ(counts.detect, 1);
  EXPECT_FALSE(getIn->ActiveSelf());
}

TEST_F(AbilityFixture, AVehicleOutOfReachOrExplodedIsNotOffered) {
  // 2 is short of the 2.5 to the car, so looking straight at it is not enough.
  ability->minVehicleDistance = 2;
  LookAtCar();
  EXPECT_EQ(counts.detect, 0);
  // Now the car is within reach, so only the explosion can keep it from being offered. No frame
  // runs in between, which would detect it while still whole.
  ability->minVehicleDistance = 3;
  car.hp->Explode();
  Frames(2);
  EXPECT_EQ(counts.detect, 0);
  EXPECT_FALSE(ability->CheckNearbyVehicles());
}

TEST_F(AbilityFixture, UseWithNothingDetectedDoesNothing) {
  const Vector3 before = player->transform()->Position();
  Use();
  EXPECT_EQ(counts.getIn, 0);
  EXPECT_EQ(counts.getOut, 0);
  EXPECT_FALSE(player->IsDrivingVehicle);
  EXPECT_FALSE(car.vehicle->IsPlayerIn());
  EXPECT_NEAR(glm::distance(player->transform()->Position(), before), 0, 0.01f);
}

TEST_F(AbilityFixture, BoardingRidesTheSeatAndLeavingStandsBesideTheVehicle) {
  LookAtCar();
  Use();
  EXPECT_EQ(counts.getIn, 1);
  EXPECT_TRUE(car.vehicle->IsPlayerIn());
  EXPECT_TRUE(player->IsDrivingVehicle);
  EXPECT_EQ(player->DrivingVehicle.Get(), car.vehicle);
  EXPECT_FALSE(skin->ActiveSelf());
  EXPECT_FALSE(getIn->ActiveSelf());
  EXPECT_TRUE(getOut->ActiveSelf());
  // Ten more frames show that the player is kept on the seat and not just placed there once.
  Frames(10);
  EXPECT_NEAR(glm::distance(player->transform()->Position(), car.vehicle->playerSit->Position()), 0, 0.01f);

  // Raised directly and not through Use, because a frame would let the player start falling from
  // 1.5 above the stand before his position is read.
  Events::UseVehicleRequested.Call();
  const Transform* stand = car.vehicle->playerStand.Get();
  EXPECT_NEAR(glm::distance(player->transform()->Position(), stand->Position() + Vector3(0, 1.5f, 0)), 0, 0.01f);
  EXPECT_NEAR(player->transform()->EulerAngles().y, stand->EulerAngles().y, 0.01f);
  // Only the yaw comes from the stand; the pitch must be level so that he stands upright.
  EXPECT_NEAR(player->transform()->EulerAngles().x, 0, 0.01f);
  EXPECT_EQ(counts.getOut, 1);
  EXPECT_FALSE(player->IsDrivingVehicle);
  EXPECT_FALSE(player->DrivingVehicle);
  EXPECT_FALSE(car.vehicle->IsPlayerIn());
  EXPECT_TRUE(skin->ActiveSelf());
  EXPECT_FALSE(getOut->ActiveSelf());
}

TEST_F(AbilityFixture, UseRightAfterLeavingBoardsAgainWhileTheGetInButtonStaysHidden) {
  LookAtCar();
  Use();
  // The second use leaves the car, still in view and still detected.
  Use();
  Frames(5);  // still looking at it: detection never changed, so no event shows the button
  EXPECT_TRUE(ability->IsCarDetected());
  EXPECT_EQ(counts.detect, 1);
  EXPECT_FALSE(getIn->ActiveSelf());
  // Boarding depends on the detected car and not on the button, so it works while the button is
  // hidden.
  Use();
  EXPECT_EQ(counts.getIn, 2);
  EXPECT_TRUE(car.vehicle->IsPlayerIn());
  // Leaves again, so that looking away and back raises a fresh undetect and detect, and the latter
  // shows the button.
  Use();
  LookAway();
  LookAtCar();
  EXPECT_TRUE(getIn->ActiveSelf()) << "looked away and back";
}

TEST_F(AbilityFixture, TheButtonsGoWhenTheMissionEnds) {
  for (Corvid::Event<>* ending :
       {&Events::GameFinished, &Events::GameCompleted, &Events::GameVictory, &Events::GameDefeat}) {
    // Each ending hides the buttons, so the scene event has to bring them back before the next one
    // is tried.
    Events::SceneLoaded.Call();
    Frames(1);
    ASSERT_TRUE(buttons->gameObject()->ActiveSelf());
    ending->Call();
    Frames(1);
    EXPECT_FALSE(buttons->gameObject()->ActiveSelf()) << ending->Name();
  }
}

TEST_F(AbilityFixture, TheButtonRaisesTheUseRequest) {
  LookAtCar();
  // No frame is stepped, so the click has to board the player within the call; the second click on
  // the same handler takes him out.
  buttons->OnUseVehicleClick();
  EXPECT_EQ(counts.getIn, 1);
  buttons->OnUseVehicleClick();
  EXPECT_EQ(counts.getOut, 1);
}

}  // namespace
