/*
 * Steps a physics world and checks where rigid bodies end up, how fast they move and what was
 * logged. A test places bodies with the PhysicsScene helpers, changes them through Rigidbody or
 * the transform, and calls Steps to let the world act. Expected numbers follow from a step of 0.02
 * s, a default ball of radius 0.5 and mass 1, and a floor whose top is at y = 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsScene.h"
#include "engine/core/LogCapture.h"

using namespace engine;
using engine::test::PhysicsScene;

class RigidbodyTest : public PhysicsScene {};

// Ten steps are 0.2 s, so free fall gives about -1.96 m/s; the bound of -1.5 leaves slack.
TEST_F(RigidbodyTest, FallsUnderGravityAndComesToRestOnTheFloor) {
  Floor();
  Rigidbody* ball = Ball("Ball", {0, 5, 0});
  Steps(10);
  EXPECT_LT(ball->Velocity().y, -1.5f);
  EXPECT_LT(ball->transform()->Position().y, 5.0f);
  // Falling the 4.5 m to contact takes about 1 s, so these 4 s also cover the settling.
  Steps(200);
  EXPECT_NEAR(ball->transform()->Position().y, 0.5f, 0.02f);
  EXPECT_LT(glm::length(ball->Velocity()), 0.05f);
}

// The bodies sit on different axes at distances 2, 3.5 and 10 from the blast, whose radius is 5,
// so they do not meet and one velocity component tells how hard each was pushed.
TEST_F(RigidbodyTest, ExplosionPushesOnlyBodiesWithinItsRadius) {
  Rigidbody* near = Ball("Near", {2, 0, 0});
  Rigidbody* mid = Ball("Mid", {0, 0, 3.5f});
  Rigidbody* far = Ball("Far", {-10, 0, 0});
  for (Rigidbody* b : {near, mid, far}) {
    b->SetUseGravity(false);
    b->AddExplosionForce(2000, {0, 0, 0}, 5, 0);
  }
  Steps(1);
  EXPECT_GT(near->Velocity().x, 0.1f);
  EXPECT_NEAR(near->Velocity().y, 0, 1e-4f);
  EXPECT_GT(mid->Velocity().z, 0.1f);
  EXPECT_GT(near->Velocity().x, mid->Velocity().z);  // the push fades with distance
  EXPECT_EQ(far->Velocity(), Vector3(0));
}

// The ball is level with the blast and gravity is off, so without the modifier its vertical speed
// would stay 0, as the test above shows.
TEST_F(RigidbodyTest, UpwardsModifierLiftsTheBody) {
  Rigidbody* ball = Ball("Ball", {2, 0, 0});
  ball->SetUseGravity(false);
  ball->AddExplosionForce(2000, {0, 0, 0}, 5, 1.0f);
  Steps(1);
  EXPECT_GT(ball->Velocity().y, 0.1f);
}

TEST_F(RigidbodyTest, ForcesAndImpulsesChangeVelocityByMass) {
  Rigidbody* ball = Ball("Ball", {0, 0, 0}, 0.5f, 2);
  ball->SetUseGravity(false);
  // An impulse shows in the velocity before a step is taken: 4 / 2 kg = 2 m/s. The same speed then
  // gives the 0.04 m along z after one step.
  ball->AddForce({0, 0, 4}, ForceMode::Impulse);
  EXPECT_NEAR(ball->Velocity().z, 2.0f, 1e-4f);
  ball->AddForce({100, 0, 0});  // 100 N on 2 kg for one 0.02 s step
  Steps(1);
  EXPECT_NEAR(ball->Velocity().x, 1.0f, 1e-3f);
  EXPECT_NEAR(ball->transform()->Position().z, 0.04f, 1e-3f);
}

TEST_F(RigidbodyTest, ContinuousCollisionStopsAFastBodyAtAThinWall) {
  Box("Wall", {0, 0, 5}, {4, 4, 0.05f});
  // The pass without continuous collision comes first as a control. The ball is at z = 4 and then
  // at z = 8, never touching the wall at 5, which proves the shot fast enough for the second pass
  // to mean something.
  for (bool continuous : {false, true}) {
    Rigidbody* shot = Ball("Shot", {0, 0, 0}, 0.1f, 0.2f);
    shot->SetUseGravity(false);
    shot->SetContinuousCollision(continuous);
    shot->SetVelocity({0, 0, 200});  // 4 m per step
    Steps(5);
    if (continuous)
      EXPECT_LT(shot->transform()->Position().z, 5.0f);
    else
      EXPECT_GT(shot->transform()->Position().z, 5.0f);  // without it the wall is stepped over
    engine.DestroyImmediate(shot->gameObject());
  }
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndIgnoresGravity) {
  Rigidbody* body = Ball("Platform", {0, 2, 0});
  body->SetKinematic(true);
  Steps(5);
  EXPECT_EQ(body->transform()->Position(), Vector3(0, 2, 0));
  // The move must reach the physics world too: the ball dropped at x = 1 would miss a platform
  // still at x = 0. Resting height is 2 + 0.5 + 0.5 = 3, with the ball straight above so that it
  // balances.
  body->transform()->SetPosition({1, 2, 0});
  Rigidbody* ball = Ball("Ball", {1, 3.2f, 0});
  Steps(30);
  // The dynamic ball rests on the kinematic one instead of falling through.
  EXPECT_NEAR(ball->transform()->Position().y, 3.0f, 0.05f);
}

TEST_F(RigidbodyTest, SettingTheTransformTeleportsADynamicBody) {
  Rigidbody* ball = Ball("Ball", {0, 0, 0});
  ball->SetUseGravity(false);
  ball->SetVelocity({1, 0, 0});
  Steps(1);
  // The new position replaces x = 0.02 from the first step but keeps the velocity, so one more
  // step gives x = 0.02 again and not 0.04.
  ball->transform()->SetPosition({0, 50, 0});
  Steps(1);
  EXPECT_NEAR(ball->transform()->Position().y, 50, 1e-4f);
  EXPECT_NEAR(ball->transform()->Position().x, 0.02f, 1e-4f);
}

TEST_F(RigidbodyTest, IgnoredLayersPassThroughEachOther) {
  Floor(10);
  Rigidbody* ball = Ball("Ball", {0, 2, 0});
  ball->gameObject()->Layer = 9;
  // The pair is set as (9, 10) and read as (10, 9), since the order of the layers must not matter.
  World().IgnoreLayerCollision(9, 10);
  EXPECT_TRUE(World().GetIgnoreLayerCollision(10, 9));
  Steps(60);
  EXPECT_LT(ball->transform()->Position().y, -1.0f);
  // Queries are not filtered by the matrix.
  EXPECT_TRUE(World().Raycast({0, 5, 0}, {0, -1, 0}));
}

TEST_F(RigidbodyTest, ChildCollidersMakeOneBody) {
  Floor();
  GameObject* root = engine.CreateGameObject("Crate");
  root->transform()->SetPosition({0, 3, 0});
  Rigidbody* body = root->AddComponent<Rigidbody>();
  GameObject* child = engine.CreateGameObject("Side");
  child->transform()->SetParent(root->transform(), false);
  child->transform()->SetLocalPosition({1, 0, 0});
  child->AddComponent<BoxCollider>();
  root->AddComponent<BoxCollider>();
  // At x = 1 the ray passes beside the root's box and meets the child's alone. The hit must name
  // the child as collider owner but the root's body as the one that moves.
  auto hit = World().Raycast({1, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Collider->gameObject(), child);
  EXPECT_EQ(hit->Rigidbody, body);
  Steps(120);
  EXPECT_NEAR(root->transform()->Position().y, 0.5f, 0.03f);
  EXPECT_NEAR(child->transform()->Position().x, 1.0f, 0.03f);
}

TEST_F(RigidbodyTest, BadValuesWarnAndLeaveTheBodyAsItWas) {
  Rigidbody* ball = Ball("Ball", {0, 0, 0});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  LogCapture log;
  ball->SetVelocity({nan, 0, 0});
  ball->AddForce({0, nan, 0});
  ball->AddExplosionForce(100, {0, 0, 0}, nan);
  ball->SetMass(-1);
  EXPECT_EQ(log.Count(LogLevel::Warning), 4);
  EXPECT_TRUE(log.Contains("'Ball'"));
  // A NaN that had slipped into the body would spread to its position in this step.
  Steps(1);
  EXPECT_TRUE(Mathf::IsFinite(ball->transform()->Position()));
  EXPECT_EQ(ball->Mass(), 1.0f);
}

// The ball survives the level whose world it was in, so the steps after the second load run with a
// body that has lost its world.
TEST_F(RigidbodyTest, OutlivesTheWorldOfTheSceneItLeft) {
  engine.Scenes().Register(1, "Level", [](Scene&) {});
  engine.Scenes().LoadScene(1);
  Steps(1);
  Rigidbody* ball = Ball("Ball", {0, 5, 0});
  GameObject* carried = ball->gameObject();
  engine.DontDestroyOnLoad(carried);
  engine.Scenes().LoadScene(1);  // the old level and its world go
  Steps(2);
  // Switching it off and on again joins the world of the scene it now lives in.
  carried->SetActive(false);
  carried->SetActive(true);
  Steps(2);
  EXPECT_LT(ball->Velocity().y, 0.0f);
}

// Destroy is followed by a step before its effect is checked. There is no floor here, so once the
// collider is gone the last ray has nothing left to hit.
TEST_F(RigidbodyTest, DestroyingTheBodyLeavesItsColliderStaticAndDestroyingTheColliderRemovesIt) {
  Rigidbody* ball = Ball("Ball", {0, 5, 0});
  GameObject* g = ball->gameObject();
  Steps(5);
  engine.Destroy(ball);
  Steps(1);
  const float y = g->transform()->Position().y;
  Steps(10);
  EXPECT_EQ(g->transform()->Position().y, y);
  auto hit = World().Raycast({0, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Rigidbody, nullptr);
  engine.Destroy(g->GetComponent<Collider>());
  Steps(1);
  EXPECT_FALSE(World().Raycast({0, 10, 0}, {0, -1, 0}));
}
