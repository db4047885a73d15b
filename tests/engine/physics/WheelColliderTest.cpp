/*
 * Builds a four-wheeled car, lets it settle, then drives, steers and brakes it and checks the
 * motion of the chassis and the pose of the wheels. SetUp leaves the car standing on its springs,
 * so tests start from rest. Drive sets the inputs, which stay in force until changed, and Seconds
 * lets the world act on them. Forward is +z and right is +x.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "PhysicsScene.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/WheelCollider.h"

using namespace engine;
using engine::test::PhysicsScene;

// A 1500 kg car on a large floor: box chassis, wheels 0 and 1 in front, 2 and 3 behind.
class WheelColliderTest : public PhysicsScene {
 protected:
  // The chassis gets its Rigidbody first and the wheels are parented before their WheelCollider is
  // added, so a wheel finds a body above it. A wheel without one only earns a warning, as the last
  // part of BadInputsWarnOnceAndAreHarmless shows.
  void SetUp() override {
    Floor();
    GameObject* car = engine.CreateGameObject("Car");
    car->transform()->SetPosition({0, 1, 0});
    car->AddComponent<BoxCollider>()->SetSize({1.8f, 0.6f, 4});
    chassis = car->AddComponent<Rigidbody>();
    chassis->SetMass(1500);
    const std::array<Vector3, 4> places{Vector3(-0.8f, -0.1f, 1.4f), Vector3(0.8f, -0.1f, 1.4f),
                                        Vector3(-0.8f, -0.1f, -1.4f), Vector3(0.8f, -0.1f, -1.4f)};
    for (size_t i = 0; i < places.size(); ++i) {
      GameObject* w = engine.CreateGameObject("Wheel" + std::to_string(i));
      w->transform()->SetParent(car->transform(), false);
      w->transform()->SetLocalPosition(places[i]);
      wheels[i] = w->AddComponent<WheelCollider>();
      wheels[i]->Radius = 0.35f;
    }
    Seconds(2);  // settle on the springs
  }
  // Rounds instead of truncating, because 0.02f is not exact and a quotient just under a whole
  // number would lose a step. Seconds(0.1f) is 5 steps.
  void Seconds(float s) { Steps(static_cast<int>(std::lround(s / 0.02f))); }
  // Sets the full set of inputs, so what the caller leaves out goes back to zero: Drive(600) also
  // releases the brakes and straightens the front wheels. The rear pair drives, the front pair
  // steers and all four brake.
  void Drive(float motor, float steer = 0, float brake = 0) {
    for (WheelCollider* w : wheels) w->BrakeTorque = brake;
    wheels[2]->MotorTorque = wheels[3]->MotorTorque = motor;
    wheels[0]->SteerAngle = wheels[1]->SteerAngle = steer;
  }
  Vector3 Position() const { return chassis->transform()->Position(); }

  Rigidbody* chassis = nullptr;
  std::array<WheelCollider*, 4> wheels{};
};

TEST_F(WheelColliderTest, RestsOnItsWheels) {
  for (WheelCollider* w : wheels) EXPECT_TRUE(w->IsGrounded());
  Vector3 pos;
  Quaternion rot;
  wheels[0]->GetWorldPose(pos, rot);
  EXPECT_NEAR(pos.y, 0.35f, 0.02f);  // the wheel's centre is one radius above the floor
  EXPECT_NEAR(pos.x, -0.8f, 0.02f);
  // The box is 0.6 m high, so a chassis lying on the floor would have its centre at about 0.3.
  EXPECT_GT(Position().y, 0.6f);  // the chassis hangs clear of the floor
}

TEST_F(WheelColliderTest, AtRestItDoesNotShakeWithOrWithoutBrakes) {
  for (float brake : {0.0f, 3000.0f}) {
    Drive(0, 0, brake);
    Seconds(1);
    const Vector3 start = Position();
    float wander = 0;
    for (int i = 0; i < 100; ++i) {
      Steps(1);
      // Keeps the largest distance over 100 steps, since a car that shakes and happens to end
      // where it began would pass a check of the last position.
      wander = std::max(wander, glm::length(Position() - start));
    }
    EXPECT_LT(wander, 0.002f) << brake;
    EXPECT_LT(glm::length(chassis->AngularVelocity()), 0.01f) << brake;
  }
  // The brakes from the loop's last pass are still on, so it is a braked car that must fall
  // asleep.
  Seconds(3);
  EXPECT_TRUE(chassis->IsSleeping());  // a parked car costs nothing
  Drive(600);
  Seconds(1);
  EXPECT_FALSE(chassis->IsSleeping());  // driving wakes it
  EXPECT_GT(chassis->Velocity().z, 0.5f);
}

TEST_F(WheelColliderTest, MotorTorqueDrivesItForward) {
  Drive(600);
  Seconds(3);
  EXPECT_GT(Position().z, 3.0f);
  EXPECT_NEAR(Position().x, 0.0f, 0.05f);
  EXPECT_GT(chassis->Velocity().z, 1.0f);
  EXPECT_GT(wheels[2]->Rpm(), 10.0f);
  Drive(-600);
  // Equal and opposite torque needs about as long to cancel the speed as it took to build it, so
  // twice the time leaves some for reversing.
  Seconds(6);
  EXPECT_LT(chassis->Velocity().z, -0.5f);  // negative torque reverses
}

// Any body joining the world marks the vehicles for a rebuild; the car's wheels must not notice.
TEST_F(WheelColliderTest, ABodySpawnedElsewhereLeavesTheWheelsTurningOn) {
  Drive(600);
  Seconds(2);
  // Returns the angle the wheel turns in one step, taken from the rotation between two poses. What
  // is passed as between runs after the first pose, so its effect falls inside the measured step.
  auto spin = [&](auto between) {
    Quaternion before, after;
    Vector3 pos;
    wheels[2]->GetWorldPose(pos, before);
    between();
    Steps(1);
    wheels[2]->GetWorldPose(pos, after);
    return glm::angle(glm::inverse(before) * after);
  };
  const float steady = spin([] {});
  // A wheel standing still would make the comparison below pass for nothing.
  ASSERT_GT(steady, 0.01f);
  const float withShell = spin([&] {
    GameObject* shell = engine.CreateGameObject("Shell");
    shell->transform()->SetPosition({20, 2, 0});
    shell->AddComponent<BoxCollider>()->SetSize({0.05f, 0.05f, 0.1f});
    shell->AddComponent<Rigidbody>()->SetMass(0.01f);
  });
  // The margin of a fifth allows for the car still gaining speed between the two measurements.
  EXPECT_NEAR(withShell, steady, steady * 0.2f);  // no jump back to the wheel's first angle
}

TEST_F(WheelColliderTest, SteeringTurnsItRight) {
  Drive(600, 20);
  Seconds(4);
  EXPECT_GT(Position().x, 1.0f);
  const float heading = chassis->transform()->EulerAngles().y;
  EXPECT_GT(heading, 10.0f);
  // The upper bound rules out a left turn, which may read as an angle such as 330 and would pass
  // the lower bound alone.
  EXPECT_LT(heading, 180.0f);
  Vector3 pos;
  Quaternion rot;
  wheels[0]->GetWorldPose(pos, rot);
  // Spin turns about the axle, so the axle shows the steering alone.
  const Vector3 axle = rot * Vector3(1, 0, 0);
  EXPECT_NEAR(Mathf::SignedAngle(chassis->transform()->Right(), axle, Vector3(0, 1, 0)), 20.0f, 1.0f);
}

TEST_F(WheelColliderTest, BrakeTorqueStopsIt) {
  Drive(800);
  Seconds(3);
  // Without real speed here, a car that never drove off would pass as stopped.
  ASSERT_GT(chassis->Velocity().z, 2.0f);
  Drive(0, 0, 4000);
  Seconds(4);
  EXPECT_LT(glm::length(chassis->Velocity()), 0.05f);
  const Vector3 stopped = Position();
  Seconds(1);
  EXPECT_LT(glm::length(Position() - stopped), 0.01f);
}

TEST_F(WheelColliderTest, HugeTorqueDoesNotBlowUp) {
  // Far beyond the tyres' grip, from an exact standstill (no side force on the tyres): the
  // push stays within what the tyres can carry, about Friction·g.
  chassis->SetVelocity(Vector3(0));
  chassis->SetAngularVelocity(Vector3(0));
  Drive(1e7f);
  Seconds(1);
  EXPECT_TRUE(Mathf::IsFinite(Position()));
  // One second at 2 g reaches 19.6 m/s; the factor 1.1 raises the limit to about 21.6.
  EXPECT_LT(glm::length(chassis->Velocity()), 2.0f * 9.81f * 1.1f);
}

TEST_F(WheelColliderTest, BadInputsWarnOnceAndAreHarmless) {
  {
    LogCapture log;
    wheels[2]->MotorTorque = std::numeric_limits<float>::quiet_NaN();
    wheels[0]->SteerAngle = std::numeric_limits<float>::infinity();
    // The bad values stay set for 50 steps, yet one warning per value is expected. The car must
    // also stay where it is, so a NaN torque gives no push.
    Seconds(1);
    EXPECT_TRUE(Mathf::IsFinite(Position()));
    EXPECT_LT(glm::length(chassis->Velocity()), 0.05f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("'Wheel2'"));
  }
  // The first capture ended with its block, so this one counts afresh. A total of 1 also shows
  // that the wheels with bad values, still unchanged, do not warn again.
  LogCapture log;
  GameObject* loose = engine.CreateGameObject("LooseWheel");
  loose->AddComponent<WheelCollider>();
  Seconds(0.1f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("'LooseWheel'"));
}

TEST_F(WheelColliderTest, SubstepsAreConfigurable) {
  wheels[0]->ConfigureVehicleSubsteps(5, 4, 2);
  Drive(600);
  Seconds(2);
  EXPECT_GT(Position().z, 0.5f);
  // Opened after the drive so that the count covers just the call with zero substeps.
  LogCapture log;
  wheels[0]->ConfigureVehicleSubsteps(5, 0, 2);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}
