/*
 * Steps a HeadBob through moving, standing still, pausing and leaving aim, and measures how far it
 * lifts its object. The fixture hangs that object under the camera rig's pivot and turns aiming
 * on; Move() sets the static input, Frames() steps the engine and Offset() reads the lift, so a
 * change of input shows only after the next step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CameraRig.h"
#include "game/player/HeadBob.h"

using namespace engine;
using Warden::HeadBob;
using Warden::InputController;
using Warden::test::CameraRig;

namespace {

// A bob on an object under the pivot that starts 0.5 above it.
struct Bob : CameraRig {
  Transform* bobbed = Child(pivot, "weapon holder", {0.2f, 0.5f, 0.4f});
  Bob() {
    bobbed->gameObject()->AddComponent<HeadBob>();
    player->IsAiming = true;
    Frames(1);
  }
  void Move(float h, float v) {
    InputController::SetHorizontalMovement(h);
    InputController::SetVerticalMovement(v);
  }
  float Offset() const { return bobbed->LocalPosition().y - 0.5f; }
};

}  // namespace

TEST_F(Bob, AimingWhileMovingBobsWithinATenthOfTheFrameTime) {
  Move(0, 1);
  Frames(1);
  EXPECT_EQ(Offset(), 0) << "the wave starts at sin 0";
  // Both extremes are gathered over many frames because a single sample may miss the crest;
  // passing 0.09 of the 0.1 limit is close enough.
  float highest = 0, lowest = 0;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    highest = std::max(highest, Offset());
    lowest = std::min(lowest, Offset());
  }
  EXPECT_GT(highest, 0.09f * Dt);
  EXPECT_LE(highest, 0.1f * Dt + 1e-6f);
  EXPECT_LT(lowest, -0.09f * Dt);
  EXPECT_EQ(bobbed->LocalPosition().x, 0.2f) << "only the height moves";
  EXPECT_EQ(bobbed->LocalPosition().z, 0.4f);
}

TEST_F(Bob, StandingStillHoldsTheStartHeightAndStoppingSnapsBackInOneFrame) {
  Frames(10);
  EXPECT_EQ(Offset(), 0);
  Move(0.5f, 0);
  Frames(3);
  ASSERT_NE(Offset(), 0);
  Move(0, 0);
  Frames(1);
  EXPECT_EQ(Offset(), 0);
  Move(0.5f, 0);
  Frames(1);
  EXPECT_EQ(Offset(), 0) << "the wave starts again from sin 0";
}

TEST_F(Bob, PausedOrNotAimingTheObjectStaysWhereTheLastBobPutIt) {
  Move(1, 1);
  Frames(4);
  // This float hides the fixture's transform of the same name; Offset() still reads the transform.
  const float bobbed = Offset();
  ASSERT_NE(bobbed, 0);
  engine.GetTime().SetTimeScale(0);
  Frames(5);
  EXPECT_EQ(Offset(), bobbed) << "paused";
  engine.GetTime().SetTimeScale(1);
  player->IsAiming = false;
  Frames(5);
  EXPECT_EQ(Offset(), bobbed) << "not aiming";
}
