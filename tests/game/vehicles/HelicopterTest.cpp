// The helicopter's route: start-up checks, the legs and their turns, the hold, rotor and sound.
#include <gtest/gtest.h>

#include <vector>

#include "VehicleScene.h"
#include "engine/core/LogCapture.h"
#include "engine/tween/TweenSystem.h"
#include "game/vehicles/Helicopter.h"
#include "tests/support/FrameSteps.h"

using namespace engine;
using Corvid::Events;
using Warden::CheckPoint;
using Warden::Helicopter;

namespace {

// Flies a bare helicopter with hand-made checkpoints in an otherwise empty engine, so route,
// timing and errors can be checked without a level. Build creates the object and its points inside
// one construction block, and the helicopter awakes with its route complete when the block ends.
// Tests then step time and read position, yaw and nextPointIndex, or the captured log. The default
// start at 50, 50, 50 lies off every route used here, so a helicopter that wrongly sets out is
// seen at once.
struct HelicopterFixture : ::testing::Test {
  static constexpr float Dt = 1.0f / 60;
  Warden::test::NoSubscribersLeft check;  // declared first: destroyed after the engine
  Engine engine;
  LogCapture log;
  GameObject* object = nullptr;
  Helicopter* helicopter = nullptr;

  /// A helicopter at `at` with one checkpoint per position, each reached in 1 s.
  /// `spoil` may break the route before the helicopter awakes.
  void Build(const std::vector<Vector3>& route, const Vector3& at = {50, 50, 50},
             void (*spoil)(std::vector<CheckPoint>&) = nullptr) {
    // Holds back the awake until EndConstruction; otherwise the helicopter would check its route
    // before any point was added.
    engine.BeginConstruction();
    object = engine.CreateGameObject("Helicopter");
    object->transform()->SetPosition(at);
    helicopter = object->AddComponent<Helicopter>();
    for (const Vector3& p : route) {
      Transform* point = engine.CreateGameObject("Point")->transform();
      point->SetPosition(p);
      helicopter->points.push_back(CheckPoint{point, 1});
    }
    // Runs once all points are in, so it may index any of them, and still ahead of the start-up
    // checks.
    if (spoil) spoil(helicopter->points);
    engine.EndConstruction();
  }
  void Seconds(float s) { engine::test::StepSeconds(engine, s, Dt); }
  Vector3 Position() const { return object->transform()->Position(); }
  float Yaw() const { return object->transform()->EulerAngles().y; }
};

TEST_F(HelicopterFixture, OneCheckPointLogsItsErrorAndStays) {
  Build({{0, 10, 0}});
  // Twice the length of a leg, long enough for a wrongly started flight to show.
  Seconds(2);
  EXPECT_EQ(log.Count("points count must be more than 1."), 1);
  EXPECT_EQ(Position(), Vector3(50, 50, 50));
}

TEST_F(HelicopterFixture, ACheckPointWithoutAPointOrWithANegativeTimeIsReportedAndNotFlown) {
  // The lambdas below capture nothing, so they convert to this plain function pointer.
  struct Case {
    void (*spoil)(std::vector<CheckPoint>&);
    const char* message;
  };
  const Case cases[] = {
      {[](std::vector<CheckPoint>& p) { p[2].point.Reset(); }, "checkpoint 2 has no point; the route is not flown"},
      {[](std::vector<CheckPoint>& p) { p[1].moveTime = -1; },
       "checkpoint 1 has a negative or undefined move time; the route is not flown"},
  };
  for (const Case& c : cases) {
    // Each pass adds another helicopter to the same engine and log. The two messages differ, so
    // each is still counted once.
    Build({{0, 10, 0}, {10, 10, 0}, {20, 10, 0}}, {50, 50, 50}, c.spoil);
    Seconds(1);
    EXPECT_EQ(log.Count(c.message), 1) << c.message;
    EXPECT_EQ(Position(), Vector3(50, 50, 50));
  }
}

// Unlike a single checkpoint, no checkpoints at all is a valid setup and logs nothing.
TEST_F(HelicopterFixture, AnEmptyRouteIsQuietAndStays) {
  Build({});
  Seconds(1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(Position(), Vector3(50, 50, 50));
}

TEST_F(HelicopterFixture, ThreeCheckPointsFlyInOrderThenHold) {
  // Start, then 10 east, then 10 north of that.
  Build({{0, 10, 0}, {10, 10, 0}, {10, 10, 10}});
  engine.Frame(Dt);
  EXPECT_NEAR(glm::distance(Position(), Vector3(0, 10, 0)), 0, 0.5f) << "starts on the first";
  EXPECT_NEAR(Yaw(), 90, 0.5f) << "facing the second";
  // The index names the checkpoint being flown to, so it is already 1 while the helicopter is at
  // point 0.
  EXPECT_EQ(helicopter->nextPointIndex, 1);

  Seconds(0.5f);
  // The wide range from 1 to 9 proves movement without fixing how the speed is spread over the
  // leg.
  EXPECT_GT(Position().x, 1);
  EXPECT_LT(Position().x, 9) << "on the way to the second";
  Seconds(0.6f);
  // About 1.12 s have passed: the index already names the third checkpoint while the position
  // still reads as the second.
  EXPECT_NEAR(glm::distance(Position(), Vector3(10, 10, 0)), 0, 0.01f);
  EXPECT_EQ(helicopter->nextPointIndex, 2);
  Seconds(0.5f);
  EXPECT_NEAR(Yaw(), 0, 0.5f) << "turned toward the third";

  Seconds(1.1f);
  EXPECT_NEAR(glm::distance(Position(), Vector3(10, 10, 10)), 0, 0.01f);
  Seconds(3);
  EXPECT_NEAR(glm::distance(Position(), Vector3(10, 10, 10)), 0, 0.01f) << "holds at the last";
  // The index stays on the last checkpoint and does not wrap to 0.
  EXPECT_EQ(helicopter->nextPointIndex, 2);
  // The last checkpoint faces the first: south-west.
  EXPECT_NEAR(Yaw(), 225, 0.5f);
}

TEST_F(HelicopterFixture, SwitchedOffMidLegAndOnAgainItFliesOnToItsStop) {
  // A level is switched off and on by the mission before play; the flight must survive that.
  Build({{0, 10, 0}, {10, 10, 0}, {10, 10, 10}});
  Seconds(0.5f);
  object->SetActive(false);
  const Vector3 stopped = Position();
  Seconds(1);
  EXPECT_EQ(Position(), stopped) << "holds while off";
  object->SetActive(true);
  // Enough for even a whole 1 s leg, although half of this one was flown before the switch-off.
  Seconds(1.1f);
  EXPECT_NEAR(glm::distance(Position(), Vector3(10, 10, 0)), 0, 0.01f);
  Seconds(1.6f);
  EXPECT_NEAR(glm::distance(Position(), Vector3(10, 10, 10)), 0, 0.01f) << "and on to the last";
}

TEST_F(HelicopterFixture, RotorsSpinAndTheMotorStopsWhileTheGameIsPaused) {
  Build({});
  Transform* rotor = engine.CreateGameObject("Rotor")->transform();
  rotor->SetParent(object->transform(), false);
  rotor->SetLocalPosition({0, 2, 0});
  helicopter->rotor = rotor;
  // The tail rotor's axle runs across the tail: its mount turns its up onto x.
  Transform* tail = engine.CreateGameObject("TailRotor")->transform();
  tail->SetParent(object->transform(), false);
  tail->SetLocalPosition({0.3f, 1, -7});
  tail->SetLocalRotation(Mathf::Euler(0, 0, 90));
  helicopter->tailRotor = tail;
  helicopter->tailRotorSpeed = 180;
  // World directions taken before the first frame. They stay comparable because the empty route
  // keeps the body still.
  const Vector3 axle = tail->Up(), blade = tail->Forward();
  auto* motor = object->AddComponent<AudioSource>();
  // The clip holds 4410 samples at 22050 a second, just 0.2 s, so without looping it would end
  // before the checks.
  motor->SetLoop(true);
  motor->SetClip(AudioClip::FromFloat("motor", std::vector<float>(4410, 0.3f), 1, 22050));
  helicopter->motorSound = motor;
  motor->Play();
  helicopter->rotorSpeed = 90;
  Seconds(0.5f);
  // 90 degrees a second for 0.5 s gives 45; the tail rotor at 180 gives the 90 checked below.
  EXPECT_NEAR(rotor->LocalEulerAngles().y, 45, 1);
  EXPECT_EQ(rotor->LocalPosition(), Vector3(0, 2, 0)) << "spins in place";
  EXPECT_NEAR(Mathf::Angle(tail->Up(), axle), 0, 0.5f) << "about its own axle";
  EXPECT_NEAR(Mathf::Angle(tail->Forward(), blade), 90, 1);
  EXPECT_LT(glm::distance(tail->LocalPosition(), Vector3(0.3f, 1, -7)), 1e-4f);

  Events::GamePaused.Call();
  // No frame runs after the call, so the motor must stop within the event itself.
  EXPECT_FALSE(motor->IsPlaying());
  Events::GameResumed.Call();
  EXPECT_TRUE(motor->IsPlaying());
}

}  // namespace
