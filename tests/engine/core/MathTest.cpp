/*
 * Pins down the results of the maths helpers and random ranges at their edges: clamped factors,
 * wrapped angles, a vertical look direction and ranges that hold a single value.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(Mathf, VocabularyMeanings) {
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10) << "never past the target";
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10) << "factor clamped";
  // The value climbs from 0 to 2 and falls back, repeating every 4: 3 is one past the top, and 5
  // is one into the next round, so both give 1.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
  EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
  EXPECT_FLOAT_EQ(Mathf::Angle(Vector3(1, 0, 0), Vector3(-1, 0, 0)), 180);
  // The shorter way from 350 to 10 crosses 360, hence 20 and not -340.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
}

TEST(Mathf, SmoothDampArrivesWithoutOvershoot) {
  float v = 0, x = 0;
  for (int i = 0; i < 200; ++i) {
    x = Mathf::SmoothDamp(x, 10, v, 0.3f, 1.0f / 60);
    ASSERT_LE(x, 10.0f + 1e-4f);
  }
  // 200 steps of 1/60 s are about 3.3 s, many times the 0.3 smoothing time.
  EXPECT_NEAR(x, 10, 1e-2f);
}

TEST(Mathf, FromToAndLookRotation) {
  Quaternion q = Mathf::FromToRotation({0, 1, 0}, {1, 0, 0});
  Vector3 r = q * Vector3(0, 1, 0);
  EXPECT_NEAR(r.x, 1, 1e-5f);
  Quaternion l = Mathf::LookRotation({0, 1, 0});  // straight up: no NaN
  Vector3 f = l * Vector3(0, 0, 1);
  EXPECT_NEAR(f.y, 1, 1e-5f);
}

TEST(Random, RangesIncludeAndExcludeTheirEnds) {
  Random::Seed(7);
  bool sawTop = false;
  for (int i = 0; i < 10000; ++i) {
    int n = Random::Range(0, 3);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 3);
    sawTop |= n == 2;
    float f = Random::Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_TRUE(sawTop);
  // The whole-number range leaves out its upper end, yet equal ends return that value.
  EXPECT_EQ(Random::Range(5, 5), 5);
}
