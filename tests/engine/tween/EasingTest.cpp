/*
 * Checks the easing curves as plain functions of a time and an optional parameter: their ends,
 * chosen points between, and the overshoot of one curve. NAN as the parameter selects a curve's
 * own default.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Easing.h"

using namespace engine;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, so a curve is covered as long as its value lies between Linear's and
  // Flash's.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::Flash); ++e) {
    const Ease ease = static_cast<Ease>(e);
    EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 0, NAN), 0) << e;
    EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1, NAN), 1) << e;
    EXPECT_FLOAT_EQ(Easing::Evaluate(ease, -0.5f, NAN), 0) << "clamped below, " << e;
    EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1.5f, NAN), 1) << "clamped above, " << e;
  }
}

TEST(Easing, MidpointsOfTheCurvesTheGameUses) {
  struct Case {
    Ease ease;
    float t, parameter, expected;
  };
  // Expected values come from the formulas: OutQuad at 0.5 is 1 − 0.5² = 0.75.
  const Case cases[] = {
      {Ease::Linear, 0.25f, NAN, 0.25f},
      {Ease::InSine, 0.5f, NAN, 1 - std::cos(3.14159265f / 4)},
      {Ease::OutSine, 0.5f, NAN, std::sin(3.14159265f / 4)},
      {Ease::InOutSine, 0.25f, NAN, (1 - std::cos(3.14159265f / 4)) / 2},
      {Ease::InCirc, 0.5f, NAN, 1 - std::sqrt(0.75f)},
      {Ease::OutQuad, 0.5f, NAN, 0.75f},
      {Ease::Flash, 0.5f, NAN, 0.5f},    // no flashes: a straight ramp
      {Ease::Flash, 1.0f / 3, 1, 1.0f},  // one flash: out, back, out
      {Ease::Flash, 2.0f / 3, 1, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t, c.parameter), c.expected, 1e-5f) << static_cast<int>(c.ease);
}

TEST(Easing, OutBackOvershootsTheEnd) {
  float peak = 0;
  for (float t = 0; t <= 1; t += 0.01f) peak = std::max(peak, Easing::Evaluate(Ease::OutBack, t, NAN));
  EXPECT_GT(peak, 1.05f);
  // With overshoot 0 the curve gives 1 − 0.1³ = 0.999 at 0.9, still below the end, while the
  // default is already higher.
  EXPECT_LT(Easing::Evaluate(Ease::OutBack, 0.9f, 0), Easing::Evaluate(Ease::OutBack, 0.9f, NAN))
      << "overshoot 0 is a plain cubic out";
}
