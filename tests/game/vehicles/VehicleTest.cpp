// Wheels, engine sound and explosion of a vehicle, without a player.
#include <gtest/gtest.h>

#include "VehicleScene.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/FrameSteps.h"

using namespace engine;
using Corvid::Events;
using Warden::DriveType;
using Warden::InputController;
using Warden::Vehicle;
using Warden::test::TestCar;

namespace {

// Puts the hand-built car on a floor and runs one frame before each test. No input component
// exists here, so tests write the static InputController values directly, and boarding is a plain
// call to PlayerGetIn.
struct VehicleFixture : ::testing::Test {
  static constexpr float Dt = 1.0f / 60;
  Warden::test::NoSubscribersLeft check;  // declared first: destroyed after the engine
  Engine engine;
  // Must stay below engine: members are initialised in declaration order, and the car is built
  // inside that engine.
  TestCar car{engine, {0, 0, 0}};

  VehicleFixture() {
    Warden::test::ResetInput();
    GameObject* floor = engine.CreateGameObject("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
    Frames(1);
  }
  ~VehicleFixture() override { Warden::test::ResetInput(); }
  void Frames(int n) { engine::test::StepFrames(engine, n, Dt); }
};

// Full throttle and full steering are set on purpose: zero torque and angle then show that input
// is ignored while nobody is in, and not merely absent.
TEST_F(VehicleFixture, ParkedUntilThePlayerGetsInAndComputesNothingWhileOut) {
  InputController::SetVerticalMovement(1);
  InputController::SetHorizontalMovement(1);
  Frames(2);
  for (WheelCollider* wheel : car.front) {
    EXPECT_EQ(wheel->MotorTorque, 0);
    EXPECT_EQ(wheel->SteerAngle, 0);
  }
  for (WheelCollider* wheel : car.rear) EXPECT_EQ(wheel->MotorTorque, 0);
  for (WheelCollider* wheel : car.Wheels()) EXPECT_EQ(wheel->BrakeTorque, 30000);
  // The drive has gathered the two front and two rear wheels by itself; the scene never hands them
  // over.
  EXPECT_EQ(car.drive->m_Wheels.size(), 4u);
}

// Full input gives 500 torque on each driven wheel and 30 degrees on the front ones, whatever the
// drive type. The player stays in throughout, so the type changes on a running car.
TEST_F(VehicleFixture, TorqueSteeringAndHandBrakeFollowTheDriveType) {
  struct Case {
    DriveType type;
    float frontTorque, rearTorque;
  };
  const Case cases[] = {
      {DriveType::RearWheelDrive, 0, 500},
      {DriveType::FrontWheelDrive, 500, 0},
      {DriveType::AllWheelDrive, 500, 500},
  };
  car.vehicle->PlayerGetIn();
  InputController::SetVerticalMovement(1);
  InputController::SetHorizontalMovement(1);
  InputController::SetIsBrakePressed(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Clears what the case before left behind: rear-wheel drive ends with 500 on the rear wheels,
    // where front-wheel drive expects 0.
    for (WheelCollider* wheel : car.Wheels()) wheel->MotorTorque = 0;
    car.drive->driveType = c.type;
    Frames(1);
    for (WheelCollider* wheel : car.front) {
      EXPECT_EQ(wheel->MotorTorque, c.frontTorque);
      EXPECT_EQ(wheel->SteerAngle, 30);
      EXPECT_EQ(wheel->BrakeTorque, 0);  // released on boarding; the hand brake is the rear's
    }
    for (WheelCollider* wheel : car.rear) {
      EXPECT_EQ(wheel->MotorTorque, c.rearTorque);
      EXPECT_EQ(wheel->SteerAngle, 0);
      EXPECT_EQ(wheel->BrakeTorque, 30000);
    }
  }
  InputController::SetIsBrakePressed(false);
  // The last case left all-wheel drive on, so the rear wheels still pull: -0.5 of 500 is -250,
  // which is reverse.
  InputController::SetVerticalMovement(-0.5f);
  Frames(1);
  for (WheelCollider* wheel : car.rear) {
    EXPECT_EQ(wheel->BrakeTorque, 0);
    EXPECT_EQ(wheel->MotorTorque, -250);
  }
}

TEST_F(VehicleFixture, LeavingSetsTheParkingBrakeOnEveryWheel) {
  car.vehicle->PlayerGetIn();
  Frames(1);
  car.vehicle->PlayerGetOut();
  // No frame runs after PlayerGetOut, so the brake has to be set by that call itself and not by a
  // later update.
  for (WheelCollider* wheel : car.Wheels()) EXPECT_EQ(wheel->BrakeTorque, 30000);
  EXPECT_FALSE(car.vehicle->IsPlayerIn());
}

// The three values differ from each other, so a swapped argument would show. They are set before
// boarding because the check follows a single driven frame.
TEST_F(VehicleFixture, DrivingConfiguresTheSubstepsOnTheFirstWheel) {
  car.drive->criticalSpeed = 7;
  car.drive->stepsBelow = 4;
  car.drive->stepsAbove = 2;
  car.vehicle->PlayerGetIn();
  Frames(1);
  WheelCollider* first = car.drive->m_Wheels.front().Get();
  EXPECT_EQ(first->SubstepSpeedThreshold(), 7);
  EXPECT_EQ(first->SubstepsBelow(), 4);
  EXPECT_EQ(first->SubstepsAbove(), 2);
}

// The points lie on 1 + speed / 20, capped at 2: speed 10 gives 1.5, 20 reaches the cap, and 35
// would give 2.75 but stays at 2. The function is static, so no engine is needed.
TEST(VehiclePitch, RisesWithSpeedUpToTwo) {
  struct Case {
    float speed, pitch;
  };
  for (const Case& c : {Case{0, 1}, Case{10, 1.5f}, Case{20, 2}, Case{35, 2}})
    EXPECT_FLOAT_EQ(Vehicle::PitchForSpeed(c.speed), c.pitch) << c.speed;
}

TEST_F(VehicleFixture, EnginePitchFollowsTheBodySpeedWhileThePlayerIsIn) {
  AudioSource* sound = car.AddIdleSound();
  // Without gravity and off the ground the body keeps the speed it is given, so the expected pitch
  // can be worked out exactly.
  car.body->SetUseGravity(false);
  car.root->transform()->SetPosition({0, 20, 0});  // clear of the floor: nothing slows it
  car.vehicle->PlayerGetIn();
  car.body->SetVelocity({0, 0, 10});
  Frames(2);
  EXPECT_NEAR(sound->Pitch(), 1.5f, 0.01f);
  car.body->SetVelocity({0, 0, 20});
  Frames(2);
  EXPECT_NEAR(sound->Pitch(), 2, 0.01f);
  car.vehicle->PlayerGetOut();
  // Standing still would mean pitch 1, so a pitch that remains at 2 shows that nothing updates it
  // any more.
  car.body->SetVelocity({0, 0, 0});
  Frames(2);
  EXPECT_NEAR(sound->Pitch(), 2, 0.01f) << "the pitch routine ends when the player is out";
}

// The events are raised by hand with no frames in between, so each change of the sound must happen
// within the call itself.
TEST_F(VehicleFixture, EngineSoundPlaysWhileInAndStopsWithTheGame) {
  AudioSource* sound = car.AddIdleSound();
  car.vehicle->PlayerGetIn();
  EXPECT_TRUE(sound->IsPlaying());
  Events::GamePaused.Call();
  EXPECT_FALSE(sound->IsPlaying());
  Events::GameResumed.Call();
  EXPECT_TRUE(sound->IsPlaying());
  Events::GameFinished.Call();
  EXPECT_FALSE(sound->IsPlaying());
  // Nothing is asserted about resuming after the finish; the next check only needs the sound to be
  // silent once the player is out.
  Events::GameResumed.Call();
  car.vehicle->PlayerGetOut();
  EXPECT_FALSE(sound->IsPlaying());
  Events::GameResumed.Call();
  EXPECT_FALSE(sound->IsPlaying()) << "resuming with nobody in stays quiet";
}

// AddIdleSound is not called, so idleSound is unset while boarding, pausing, resuming, driving and
// leaving all run. Getting through them is the main point of the test.
TEST_F(VehicleFixture, MissingSoundIsSkipped) {
  car.vehicle->PlayerGetIn();
  Events::GamePaused.Call();
  Events::GameResumed.Call();
  Frames(2);
  car.vehicle->PlayerGetOut();
  EXPECT_FALSE(car.vehicle->IsPlayerIn());
}

TEST_F(VehicleFixture, ASecondGrenadeOnAnExplodedVehicleChangesNothing) {
  auto* sound = car.root->AddComponent<AudioSource>();
  // Neither the sound nor the particles start by themselves, so if they play later, the explosion
  // started them.
  sound->SetPlayOnAwake(false);
  sound->SetClip(AudioClip::FromFloat("boom", std::vector<float>(22050, 0.5f), 1, 22050));
  car.hp->explosionSound = sound;
  ParticleSettings once = ParticleSettings::Explosion();
  once.PlayOnAwake = false;
  auto* particle = car.root->AddComponent<ParticleSystem>(once);
  car.hp->explosionParticle = particle;
  // Boarding releases the parking brake, so the 30000 found after the hit comes from the explosion
  // and not from parking.
  car.vehicle->PlayerGetIn();
  Frames(1);

  car.hp->OnGrenadeHit(nullptr);
  EXPECT_TRUE(car.hp->WasExplode());
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_TRUE(particle->IsPlaying());
  for (WheelCollider* wheel : car.Wheels()) EXPECT_EQ(wheel->BrakeTorque, 30000);
  EXPECT_TRUE(car.vehicle->IsPlayerIn()) << "a driver is not thrown out";

  // Undoes each visible effect of the first hit. If the second hit repeated one of them, the
  // sound, the particles or the brakes would come back on and a check below would fail.
  sound->Stop();
  particle->Stop();
  for (WheelCollider* wheel : car.Wheels()) wheel->BrakeTorque = 0;
  car.hp->OnGrenadeHit(nullptr);
  EXPECT_FALSE(sound->IsPlaying());
  EXPECT_FALSE(particle->IsPlaying());
  for (WheelCollider* wheel : car.Wheels()) EXPECT_EQ(wheel->BrakeTorque, 0);
}

}  // namespace
