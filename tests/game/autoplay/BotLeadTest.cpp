/*
 * Feeds one aim-lead object a simulated runner, frame by frame, and checks the estimated velocity,
 * the lead, and the reset on a second target.
 */
#include "game/autoplay/BotLead.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using Warden::BotLead;
using engine::Vector3;

TEST(BotLead, AimsAheadOfARunningTargetByTheFlightAndStartsAfreshOnANewOne) {
  engine::Engine engine;
  engine::Transform& runner = *engine.CreateGameObject("Runner")->transform();
  engine::Transform& other = *engine.CreateGameObject("Other")->transform();
  BotLead lead;
  const Vector3 from(0, 1.5f, 0), velocity(3, 0, 0);
  Vector3 aim(0);
  // Sideways at 3 m/s, 30 m away, seen every frame for a second.
  for (int frame = 0; frame <= 60; ++frame) {
    const double t = frame / 60.0;
    aim = lead.Aim(runner, Vector3(0, 1.5f, 30) + velocity * static_cast<float>(t), from, t);
  }
  // The last sample, at t = 1, has the runner at x = 3, so the expected aim adds 3 m/s times this
  // delay.
  const float flight = 30.0f / BotLead::BulletSpeed + BotLead::HandDelay;
  EXPECT_NEAR(lead.Velocity().x, 3, 0.05f);
  EXPECT_NEAR(aim.x, 3 + 3 * flight, 0.05f);
  // Sampled 0.1 s later and 2 m further along, so keeping the runner's history would read as 20
  // m/s.
  EXPECT_EQ(lead.Aim(other, Vector3(5, 1.5f, 30), from, 1.1), Vector3(5, 1.5f, 30)) << "no velocity carried over";
}
