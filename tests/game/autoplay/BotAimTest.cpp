#include <gtest/gtest.h>

#include <cmath>

#include "game/autoplay/BotAim.h"
#include "tests/game/autoplay/AimDirections.h"

using Warden::BotAim;
using engine::Vector3;

using aimtest::Along;
using aimtest::Dt;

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

// The camera's own response (yaw: the mouse's degrees at once; pitch eased toward an accumulated
// target) driven by the bot's motion closes in on the target without overshooting far, with
// invert Y as well.
TEST(BotAim, MotionSettlesOnTheTargetThroughTheCameraResponse) {
  for (const float invert : {1.0f, -1.0f}) {
    const engine::Vector2 perPixel{0.05f, 0.05f * invert};
    float yaw = 0, pitch = 0, pitchTarget = 0, worstOvershoot = 0;
    const float wantYaw = 120, wantPitch = -12;
    for (int frame = 0; frame < 120; ++frame) {
      const engine::Vector2 px = BotAim::MouseDelta(Along(yaw, pitch), Along(wantYaw, wantPitch), Dt, perPixel);
      yaw += px.x * perPixel.x;
      pitchTarget += px.y * perPixel.y;
      pitch += (pitchTarget - pitch) * 9 * Dt;
      worstOvershoot = std::max(worstOvershoot, yaw - wantYaw);
    }
    EXPECT_NEAR(yaw, wantYaw, 0.5f) << invert;
    EXPECT_NEAR(pitch, wantPitch, 0.5f) << invert;
    EXPECT_LT(worstOvershoot, 1) << invert;
  }
}

TEST(BotAim, OneFrameNeverMovesTheMouseFurtherThanTheLimit) {
  const engine::Vector2 perPixel{0.05f, 0.05f};
  const engine::Vector2 px = BotAim::MouseDelta(Along(0, 0), Along(179, 80), Dt, perPixel);
  EXPECT_FLOAT_EQ(px.x, BotAim::MaxPixels);
  EXPECT_LE(px.y, BotAim::MaxPixels);
  EXPECT_EQ(BotAim::MouseDelta(Along(0, 0), Along(90, 0), 0, perPixel), engine::Vector2(0))
      << "no motion in a paused frame";
}
