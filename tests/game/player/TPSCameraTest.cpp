/*
 * Drives the camera one simulated frame at a time with look input and global player events, then
 * compares the pivot, container, lens and rig with expected angles and distances. Events choose
 * the active state (on foot, aiming, vehicle or no movement), and the frames that follow let that
 * state act. Look limits apply to a state's stored rotation in the same frame, while the visible
 * pitch eases towards it, so many tests check once straight away and again after a few seconds.
 * VehicleCamera adds a car to the shared rig, and the last test checks the settings structs
 * without any rig.
 */
#include <gtest/gtest.h>

#include "CameraRig.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Events.h"

using namespace engine;
using Corvid::Events;
using Warden::InputController;
using Warden::test::CameraRig;

namespace {

// An empty component, there so that the player's DrivingVehicle can refer to something on the
// car's object.
struct VehicleStub : Behaviour {};

}  // namespace

TEST_F(CameraRig, PitchStopsAtTheStandingAndCrouchingLimits) {
  struct Case {
    bool crouching;
    float look;  // one frame of vertical look input; negative looks down
    float limit;
  } cases[] = {{false, -200, 70}, {false, 200, -30}, {true, -200, 55}, {true, 200, -30}};
  // The cases share one rig, so each starts where the last one ended: the second has to cross from
  // 70 to -30, a span of 100 degrees, in a single frame of look.
  for (const Case& c : cases) {
    player->IsCrouching = c.crouching;
    Look(0, c.look);
    EXPECT_FLOAT_EQ(camera->playerState->pivotCurrentLocalRotation.x, c.limit) << c.crouching << " " << c.look;
    Seconds(2);
    EXPECT_NEAR(Pitch(), c.limit, 0.01f) << "the view eases to the limit";
  }
}

TEST_F(CameraRig, CrouchingWhileLookingDownAtSeventyClampsToFiftyFiveInTheNextFrame) {
  // With look 0 the clamp has to come from the crouch alone; with -5 the input also pushes further
  // down, against the new limit.
  for (float look : {0.0f, -5.0f}) {
    player->IsCrouching = false;
    Look(0, -200);
    Seconds(2);
    ASSERT_NEAR(Pitch(), 70, 0.01f);
    player->IsCrouching = true;
    Look(0, look);
    EXPECT_FLOAT_EQ(camera->playerState->pivotCurrentLocalRotation.x, 55) << "look " << look;
    EXPECT_GT(Pitch(), 60) << "the view eases, it does not jump";
    Seconds(2);
    EXPECT_NEAR(Pitch(), 55, 0.01f);
  }
}

TEST_F(CameraRig, YawTurnsTenDegreesPerUnitPerSecondOnFootAndFiveWhileAimingAndTurnsTheBody) {
  Look(6, 0);
  EXPECT_NEAR(Yaw(), 6 * 10 * Dt, 1e-3f);
  Events::PlayerAimActivated.Call();
  Look(6, 0);
  // Yaw adds up across the change of state: 60 * Dt on foot plus 30 * Dt aiming gives 90 * Dt.
  EXPECT_NEAR(Yaw(), 6 * 10 * Dt + 6 * 5 * Dt, 1e-3f);
  EXPECT_NEAR(player->transform()->EulerAngles().y, Yaw(), 1e-3f);
}

// A mouse's look is a distance: the same degrees on both axes whatever the frame time.
TEST_F(CameraRig, MouseLookTurnsByItsDegreesOnBothAxesInShortAndLongFrames) {
  InputController::SetIsLookDistance(true);
  for (const float dt : {1.0f / 240, 1.0f / 60, 1.0f / 15}) {
    // Yaw and pitch carry over from one frame time to the next, so each pass measures the change
    // from its own start.
    const float yaw = Yaw();
    const float pitch = Pitch();
    InputController::SetHorizontalRotation(2);
    InputController::SetVerticalRotation(-2);
    Frames(1, dt);
    // Cleared before the settling frames, so that the 2 degrees come from the one frame under
    // test.
    InputController::SetHorizontalRotation(0);
    InputController::SetVerticalRotation(0);
    Seconds(2);  // the pitch eases to its target
    EXPECT_NEAR(Yaw() - yaw, 2, 1e-3f) << dt;
    EXPECT_NEAR(Pitch() - pitch, 2, 1e-2f) << dt;
  }
}

TEST_F(CameraRig, TheRigFollowsItsTargetOrWithoutOneThePlayer) {
  player->transform()->SetPosition(Vector3(3, 0, 4));
  Frames(1);
  EXPECT_EQ(camera->transform()->Position(), Vector3(3, 0, 4));
  camera->target = nullptr;  // a player made after the camera
  player->transform()->SetPosition(Vector3(-2, 1, 0));
  Frames(1);
  EXPECT_EQ(camera->transform()->Position(), Vector3(-2, 1, 0));
}

TEST_F(CameraRig, AimingMovesTheContainerToTheScopeAndTheFieldOfViewToTheScopes) {
  Camera* lens = camera->GetCamera();
  Events::PlayerAimActivated.Call();
  EXPECT_EQ(camera->CurrentState(), camera->playerAimingState.get());
  Seconds(0.2f);
  EXPECT_NEAR(glm::distance(container->LocalPosition(), scopePosition->LocalPosition()), 0, 1e-4f);
  EXPECT_NEAR(lens->FieldOfView, 40, 1e-3f);
  Events::PlayerAimDeactivated.Call();
  // The move towards the scope has to be gone as soon as aiming ends, or it would compete with the
  // move back.
  EXPECT_FALSE(camera->ContainsSequence(Warden::CameraPlayerAimingState::StartMovementSequence));
  Seconds(1);
  EXPECT_NEAR(glm::distance(container->LocalPosition(), Vector3(0.5f, 0, -3)), 0, 1e-4f);
  EXPECT_NEAR(lens->FieldOfView, 60, 0.01f);
}

TEST_F(CameraRig, AWallBehindThePlayerPullsTheCameraIn) {
  GameObject* wall = engine.CreateGameObject("wall");
  // The wall is 1 thick, so its near face is at z = -2.5 + 0.5 = -2. The line from the pivot to
  // the resting offset (0.5, 0, -3) is about 3.04 long and meets that face after about 2.03, just
  // under the 2.1 bound below.
  wall->transform()->SetPosition(Vector3(0, 1.6f, -2.5f));
  wall->AddComponent<BoxCollider>()->SetSize(Vector3(10, 10, 1));
  Frames(1);
  const float pulledIn = glm::distance(container->Position(), pivot->Position());
  EXPECT_LT(pulledIn, 2.1f);
  EXPECT_GT(pulledIn, 1.5f);
  engine.Destroy(wall);
  Frames(2);
  EXPECT_NEAR(glm::distance(container->LocalPosition(), Vector3(0.5f, 0, -3)), 0, 1e-4f);
}

TEST_F(CameraRig, CrouchDropsThePivotAndStandRaisesIt) {
  Events::PlayerCrouch.Call();
  Seconds(0.3f);
  const float halfway = pivot->LocalPosition().y;
  // Strictly between standing (1.6) and crouching (1.2), which proves that the stand event below
  // arrives in the middle of the drop.
  EXPECT_LT(halfway, 1.6f);
  EXPECT_GT(halfway, 1.2f);
  Events::PlayerStand.Call();  // replaces the drop where it stands
  Seconds(0.6f);
  EXPECT_NEAR(pivot->LocalPosition().y, 1.6f, 1e-4f);
  Events::PlayerCrouch.Call();
  Seconds(0.7f);
  EXPECT_NEAR(pivot->LocalPosition().y, 1.2f, 1e-4f);
}

TEST_F(CameraRig, AShotDuringARunningShakeKicksButDoesNotRestartTheShake) {
  weapon->ShootFrequency = 0.2f;
  weapon->CameraShakeForce = 3;
  // Equal bounds take the chance out of the vertical kick: each shot raises the view by exactly 1
  // degree.
  weapon->MinDeviationAlongY = weapon->MaxDeviationAlongY = 1;
  weapon->DeviationAlongX = 0;
  Random::Seed(1);
  Events::PlayerFire.Call();
  EXPECT_FLOAT_EQ(camera->playerState->pivotCurrentLocalRotation.x, -1) << "the view rises by the kick";
  Seconds(0.1f);
  EXPECT_NEAR(std::abs(Roll()), 3, 1e-3f) << "full roll at half the shot interval";
  // Fired 0.1 s into a 0.2 s shake. A restart would keep the sequence alive until 0.3 s, so its
  // absence at 0.2 s shows that the first shake ran on undisturbed.
  Events::PlayerFire.Call();
  EXPECT_FLOAT_EQ(camera->playerState->pivotCurrentLocalRotation.x, -2) << "the second shot still kicks";
  Seconds(0.1f);
  EXPECT_FALSE(camera->ContainsSequence(Warden::TPSCamera::FireShakeSequenceID))
      << "the shake ends 0.2 s after the first shot";
  EXPECT_NEAR(Roll(), 0, 1e-3f);
}

TEST_F(CameraRig, KicksOnlyMoveTheViewOnFoot) {
  weapon->MinDeviationAlongY = weapon->MaxDeviationAlongY = 1;
  Events::PlayerAimActivated.Call();
  Events::PlayerFire.Call();
  // The aiming state stores a rotation of its own, so the kick is read there and not from
  // playerState.
  EXPECT_FLOAT_EQ(camera->playerAimingState->pivotCurrentLocalRotation.x, -1) << "aiming";
  Events::PlayerDied.Call();
  // Death leaves the pivot to no state, so the rotation has to stay exactly equal, with no
  // tolerance.
  const Quaternion before = pivot->LocalRotation();
  Events::PlayerFire.Call();
  Frames(1);
  EXPECT_EQ(pivot->LocalRotation(), before) << "dead";
}

// The player drives a vehicle standing 10 units ahead, turned 90° right.
struct VehicleCamera : CameraRig {
  Transform* car = nullptr;
  VehicleCamera() {
    GameObject* body = engine.CreateGameObject("car");
    car = body->transform();
    car->SetPosition(Vector3(0, 0, 10));
    car->SetEulerAngles(Vector3(0, 90, 0));
    // These fields alone do not switch the camera: it stays on foot until PlayerGetInVehicle is
    // raised, which lets a test run frames on foot first.
    player->DrivingVehicle = body->AddComponent<VehicleStub>();
    player->IsDrivingVehicle = true;
  }
};

TEST_F(VehicleCamera, BoardingKeepsTheViewThenSlidesBehindTheVehicle) {
  Frames(1);
  const Vector3 before = container->Position();
  Events::PlayerGetInVehicle.Call();
  EXPECT_EQ(camera->CurrentState(), camera->vehicleState.get());
  // The rig jumps to the car within the event call, so the container's local offset has to change
  // with it to hold the same world position.
  EXPECT_NEAR(glm::distance(container->Position(), before), 0, 1e-4f) << "no jump on boarding";
  EXPECT_EQ(camera->transform()->Position(), car->Position());
  Frames(1);
  const float firstStep = glm::distance(container->Position(), before);
  EXPECT_GT(firstStep, 0);
  Seconds(3);
  const Vector3 behind = pivot->Position() - pivot->Forward() * 8.0f;
  EXPECT_NEAR(glm::distance(container->Position(), behind), 0, 0.01f);
  // The first frame may cover less than 30 % of the whole way, which tells a slide from a snap.
  EXPECT_LT(firstStep, glm::distance(before, behind) * 0.3f) << "a slide, not a jump";
  EXPECT_NEAR(camera->GetCamera()->FieldOfView, 60, 0.01f);
}

TEST_F(VehicleCamera, AfterOneAndAHalfSecondsWithoutLookInputTheViewSwingsBackToFifteenDegrees) {
  Events::PlayerGetInVehicle.Call();
  Seconds(3);
  ASSERT_NEAR(Pitch(), 15, 0.01f) << "boarding starts at rest";
  // One unit of look is one degree here: pitch goes from 15 to 15 + 25 = 40 and yaw from 0 to 30.
  Look(30, -25);  // up to 40° down and 30° round
  EXPECT_NEAR(Pitch(), 40, 0.01f);
  EXPECT_NEAR(camera->vehicleState->currentPivotRotation.y, 30, 0.01f);
  // Just short of the 1.5 s wait, so the swing back must not have begun.
  Seconds(1.4f);
  EXPECT_NEAR(Pitch(), 40, 0.01f) << "still the player's view";
  Seconds(3);
  EXPECT_NEAR(Pitch(), 15, 0.01f);
  // Euler angles wrap, so a yaw a hair left of zero can read as 359.99; DeltaAngle turns that into
  // -0.01.
  EXPECT_NEAR(Mathf::DeltaAngle(0, pivot->LocalEulerAngles().y), 0, 0.01f) << "behind the vehicle";
}

TEST_F(VehicleCamera, SteeringPitchStaysWithinItsLimitsEvenFromAnUpwardLook) {
  Look(0, 10);  // the pivot looks up before boarding
  Seconds(1);
  ASSERT_LT(Pitch(), 0);
  Events::PlayerGetInVehicle.Call();
  // A small input keeps the pitch negative. Read as 350 degrees, the same pitch would be clamped
  // to the upper limit of 45 and fail the check below.
  Look(0, 1);
  EXPECT_LT(camera->vehicleState->currentPivotRotation.x, 0) << "an upward look is not read as 350°";
  Look(0, 100);
  EXPECT_FLOAT_EQ(camera->vehicleState->currentPivotRotation.x, -15);
  Look(0, -200);
  EXPECT_FLOAT_EQ(camera->vehicleState->currentPivotRotation.x, 45);
}

TEST_F(VehicleCamera, AWallBehindTheVehiclePullsTheCameraIn) {
  Events::PlayerGetInVehicle.Call();
  // Lets the boarding slide finish, so that the wall alone explains a distance below 8.
  Seconds(3);
  GameObject* wall = engine.CreateGameObject("wall");
  // Centred 4 behind the car and 1 thick, the wall has its near face at 3.5. Seen along the
  // resting pitch of 15 degrees that is 3.5 / cos 15 = about 3.62, inside the bounds of 3 and 4.
  wall->transform()->SetPosition(car->Position() - car->Forward() * 4.0f + Vector3(0, 1, 0));
  wall->transform()->SetRotation(car->Rotation());
  wall->AddComponent<BoxCollider>()->SetSize(Vector3(10, 10, 1));
  Frames(1);
  const float pulledIn = glm::distance(container->Position(), pivot->Position());
  EXPECT_LT(pulledIn, 4);
  EXPECT_GT(pulledIn, 3);
  engine.Destroy(wall);
  Seconds(2);
  EXPECT_NEAR(glm::distance(container->Position(), pivot->Position()), 8, 0.01f) << "slides back out";
}

TEST_F(VehicleCamera, LeavingRestoresThePivotAndTheRigStandsUpright) {
  Events::PlayerGetInVehicle.Call();
  EXPECT_EQ(pivot->LocalPosition(), Vector3(0));
  // Tilts the car on all three axes; after leaving, only the heading of 90 may remain in the rig.
  car->SetEulerAngles(Vector3(5, 90, 3));
  Frames(1);
  Events::PlayerGetOutVehicle.Call();
  EXPECT_EQ(camera->CurrentState(), camera->playerState.get());
  EXPECT_EQ(pivot->LocalPosition(), Vector3(0, 1.6f, 0));
  const Vector3 rig = camera->transform()->EulerAngles();
  EXPECT_NEAR(rig.x, 0, 1e-3f);
  EXPECT_NEAR(rig.z, 0, 1e-3f);
  EXPECT_NEAR(rig.y, 90, 1e-3f);
}

TEST_F(VehicleCamera, AfterDeathNoEventMovesTheCameraUntilRevive) {
  Events::PlayerAimActivated.Call();
  Events::PlayerAimDeactivated.Call();
  Events::PlayerDied.Call();
  // Each of these would normally pick another state. The boarding event is not kept for later
  // either: reviving leads to playerState.
  for (auto* event : {&Events::PlayerAimActivated, &Events::PlayerGetInVehicle, &Events::PlayerAimDeactivated,
                      &Events::PlayerGetOutVehicle})
    event->Call();
  EXPECT_EQ(camera->CurrentState(), camera->noMovementState.get());
  player->transform()->SetPosition(Vector3(5, 0, 5));
  Look(10, 10);
  EXPECT_EQ(camera->transform()->Position(), Vector3(0));
  Events::PlayerRevived.Call();
  EXPECT_EQ(camera->CurrentState(), camera->playerState.get());
  Frames(1);
  EXPECT_EQ(camera->transform()->Position(), Vector3(5, 0, 5));
}

TEST(TPSCameraSettings, OutOfRangeValuesAreClampedAndNamed) {
  LogCapture log;
  Warden::PlayerCameraSettings onFoot;
  onFoot.normalFieldOfView = 200;
  onFoot.crouchMinAngle = 60;
  onFoot.Validate();
  EXPECT_EQ(onFoot.normalFieldOfView, 179);
  EXPECT_EQ(onFoot.crouchMinAngle, 55);
  Warden::VehicleCameraSettings driving;
  driving.normalVehiclePitch = 80;
  driving.minTouchTime = -1;
  driving.Validate();
  EXPECT_EQ(driving.normalVehiclePitch, 45);
  EXPECT_EQ(driving.minTouchTime, 0);
  // One error for each of the four values out of range, two per struct.
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
  EXPECT_TRUE(log.Contains("PlayerCameraSettings: crouchMinAngle"));
  EXPECT_TRUE(log.Contains("VehicleCameraSettings: normalVehiclePitch"));
}
