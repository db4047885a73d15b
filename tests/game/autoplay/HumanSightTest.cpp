#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/autoplay/HumanSight.h"

using Warden::HumanSight;

// An opponent on the screen is acted on 200–300 ms after it appears; out of sight it is
// remembered where it was last seen, for a while; back after a moment, it is a new appearance.
TEST(HumanSight, ReactsAfterAMomentRemembersForAWhileThenForgets) {
  engine::Engine engine;
  engine::Transform& soldier = *engine.CreateGameObject("Soldier")->transform();
  constexpr double Dt = 1.0 / 60;
  for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
    HumanSight sight(seed);
    double t = 10;
    while (!sight.Look(soldier, true, {1, 0, 2}, t).seen) t += Dt;
    const double reaction = t - 10;
    EXPECT_GE(reaction, HumanSight::MinReaction - Dt);
    EXPECT_LE(reaction, HumanSight::MaxReaction + Dt);

    const HumanSight::Known hidden = sight.Look(soldier, false, {9, 9, 9}, t + 1);
    EXPECT_FALSE(hidden.seen);
    ASSERT_TRUE(hidden.lastSeen);
    EXPECT_EQ(*hidden.lastSeen, engine::Vector3(1, 0, 2)) << "where it was seen, not where it is";
    EXPECT_FALSE(sight.Look(soldier, false, {}, t + HumanSight::ForgetSeconds + 0.1).lastSeen);
    EXPECT_FALSE(sight.Look(soldier, true, {1, 0, 2}, t + 20).seen) << "back in view: a new reaction";
  }
}
