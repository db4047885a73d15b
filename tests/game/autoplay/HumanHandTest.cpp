#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/autoplay/BotAim.h"
#include "game/autoplay/HumanHand.h"
#include "tests/game/autoplay/AimDirections.h"

using engine::Vector3;
using Warden::BotAim;
using Warden::HumanHand;

using aimtest::Along;
using aimtest::Dt;

// Driven through the camera (a pixel turns it by a fixed angle), a quick turn is capped in speed, runs past where
// the hand means to go, settles back, and ends a degree or two off the target itself.
TEST(HumanHand, TurnsCappedOvershootsAndSettlesOffTheTarget) {
  const engine::Vector2 degreesPerPixel(0.08f, 0.08f);
  for (const std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    HumanHand hand(seed);
    hand.NewTarget(0);
    float yaw = 0, pitch = 0, fastest = 0, furthest = 0;
    const float wantYaw = 60;
    bool settled = false;
    for (int frame = 0; frame < 40; ++frame) {  // 0.67 s: within one error's time
      const engine::Vector2 px = hand.MouseDelta(Along(yaw, pitch), Along(wantYaw, 0), Dt, frame * Dt, degreesPerPixel);
      const float step = px.x * degreesPerPixel.x;
      yaw += step;
      pitch += px.y * degreesPerPixel.y;
      fastest = std::max(fastest, std::abs(step) / Dt);
      furthest = std::max(furthest, yaw);
      settled = hand.Settled(Along(yaw, pitch), Along(wantYaw, 0));
    }
    const float meant = wantYaw + hand.Error().x;
    EXPECT_LE(fastest, HumanHand::MaxTurnSpeed + 1e-3f);
    EXPECT_GT(furthest, meant + 1) << "a hand runs past the target";
    EXPECT_NEAR(yaw, meant, 0.5f) << "and settles where it meant to be";
    EXPECT_TRUE(settled);
    const float off = glm::length(hand.Error());
    EXPECT_TRUE(off >= HumanHand::MinError - 1e-3f && off <= HumanHand::MaxError + 1e-3f) << off;
  }
}

TEST(HumanHand, TheErrorIsNewForEachTargetAndTheSameForTheSameSeed) {
  HumanHand a(9), b(9);
  a.NewTarget(0);
  b.NewTarget(0);
  EXPECT_EQ(a.Error(), b.Error());
  const engine::Vector2 first = a.Error();
  a.NewTarget(0.1);
  EXPECT_NE(a.Error(), first);
  EXPECT_EQ(a.MouseDelta(Along(0, 0), Along(90, 0), 0, 0, {0.1f, 0.1f}), engine::Vector2(0)) << "no motion when paused";
}
