#include "game/autoplay/BotAim.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"

using Warden::BotAim;
using engine::Vector3;

namespace {

constexpr float Dt = 1.0f / 60;

Vector3 Along(float yawDegrees, float pitchDegrees) {
  const float yaw = glm::radians(yawDegrees), pitch = glm::radians(pitchDegrees);
  return {std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

}  // namespace

TEST(BotAim, ErrorsAreSignedRightAndUp) {
  struct Case {
    float fromYaw, fromPitch, toYaw, toPitch, yaw, pitch;
  } cases[] = {
      {0, 0, 30, 0, 30, 0},      // right is positive
      {0, 0, -45, 10, -45, 10},  // left and up
      {170, 0, -170, 0, 20, 0},  // the short way across ±180
      {0, 20, 0, -5, 0, -25},    // down
  };
  for (const Case& c : cases) {
    const Vector3 from = Along(c.fromYaw, c.fromPitch), to = Along(c.toYaw, c.toPitch);
    EXPECT_NEAR(BotAim::YawError(from, to), c.yaw, 1e-3f) << c.fromYaw << " → " << c.toYaw;
    EXPECT_NEAR(BotAim::PitchError(from, to), c.pitch, 1e-3f) << c.fromPitch << " → " << c.toPitch;
  }
}

// The camera's own response (yaw: input × factor × dt a frame; pitch eased toward an accumulated
// target) driven by the bot's motion closes in on the target without overshooting far.
TEST(BotAim, MotionSettlesOnTheTargetThroughTheCameraResponse) {
  const float sensitivity = 4;
  const BotAim aim(sensitivity);
  float yaw = 0, pitch = 0, pitchTarget = 0, worstOvershoot = 0;
  const float wantYaw = 120, wantPitch = -12;
  for (int frame = 0; frame < 120; ++frame) {
    const engine::Vector2 px = aim.MouseDelta(Along(yaw, pitch), Along(wantYaw, wantPitch), Dt);
    const float input = engine::Input::MouseAxisSensitivity * sensitivity;
    yaw += px.x * input * BotAim::YawPerInputSecond * Dt;
    pitchTarget += px.y * input;
    pitch += (pitchTarget - pitch) * 9 * Dt;
    worstOvershoot = std::max(worstOvershoot, yaw - wantYaw);
  }
  EXPECT_NEAR(yaw, wantYaw, 0.5f);
  EXPECT_NEAR(pitch, wantPitch, 0.5f);
  EXPECT_LT(worstOvershoot, 1);
}

TEST(BotAim, OneFrameNeverMovesTheMouseFurtherThanTheLimit) {
  const BotAim aim(4);
  const engine::Vector2 px = aim.MouseDelta(Along(0, 0), Along(179, 80), Dt);
  EXPECT_FLOAT_EQ(px.x, BotAim::MaxPixels);
  EXPECT_LE(px.y, BotAim::MaxPixels);
  EXPECT_EQ(aim.MouseDelta(Along(0, 0), Along(90, 0), 0), engine::Vector2(0)) << "no motion in a paused frame";
}
