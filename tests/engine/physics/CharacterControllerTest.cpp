/*
 * Exercises CharacterController::Move against floors, walls, steps, ramps and ceilings, and checks
 * the resulting position, collision flags and grounded state. The fixture puts a player on a
 * floor, and tests then move it by hand, mostly running one engine frame per move. Expected
 * positions follow from the capsule's shape: its centre rests 1 m above the ground and stops 0.5 m
 * short of a wall.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsScene.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/CharacterController.h"

using namespace engine;
using engine::test::PhysicsScene;

class CharacterControllerTest : public PhysicsScene {
 protected:
  void SetUp() override {
    Floor();
    GameObject* g = engine.CreateGameObject("Player");
    g->transform()->SetPosition({0, 1, 0});  // feet on the floor
    controller = g->AddComponent<CharacterController>();
    Steps(1);
  }
  /// Walks `frames` frames at `perFrame` with a small downward push, as game code does.
  CollisionFlags Walk(const Vector3& perFrame, int frames) {
    // The result is that of the last Move alone; a wall touched earlier in the walk and since left
    // does not show in it.
    CollisionFlags flags = CollisionFlags::None;
    for (int i = 0; i < frames; ++i) {
      flags = controller->Move(perFrame + Vector3(0, -0.05f, 0));
      Steps(1);
    }
    return flags;
  }
  Vector3 Position() const { return controller->transform()->Position(); }

  // Belongs to the player object made in SetUp; the fixture does not delete it.
  CharacterController* controller = nullptr;
};

TEST_F(CharacterControllerTest, WalksOnFlatGroundAndStaysGrounded) {
  const CollisionFlags flags = Walk({0, 0, 0.1f}, 20);
  // 20 frames of 0.1 m.
  EXPECT_NEAR(Position().z, 2.0f, 1e-3f);
  EXPECT_NEAR(Position().y, 1.0f, 0.02f);
  EXPECT_EQ(flags, CollisionFlags::Below);
  EXPECT_TRUE(controller->IsGrounded());
  // Velocity is per second, not per move: 0.1 m in a 0.02 s frame is 5 m/s.
  EXPECT_NEAR(controller->Velocity().z, 0.1f / engine.GetTime().DeltaTime(), 1e-3f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWall) {
  Box("Wall", {1.5f, 1, 0}, {1, 4, 40});  // its face at x = 1
  const CollisionFlags flags = Walk({0.1f, 0, 0.1f}, 20);
  EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
  // The wall face at 1 less the 0.5 m radius.
  EXPECT_NEAR(Position().x, 0.5f, 0.02f);
  EXPECT_GT(Position().z, 1.6f);  // most of the forward motion survives the slide
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToTheStepOffsetOnly) {
  struct Case {
    float height;
    bool climbs;
  };
  for (const Case c : {Case{0.2f, true}, Case{0.6f, false}}) {
    GameObject* step = Box("Step", {0, c.height / 2, 3}, {4, c.height, 2});  // front face at z = 2
    // Back to the start, since the previous case left the player at or on its step.
    controller->transform()->SetPosition({0, 1, 0});
    Walk({0, 0, 0.1f}, 30);
    if (c.climbs) {
      EXPECT_NEAR(Position().y, 1.0f + c.height, 0.02f) << c.height;
      // Climbing costs no forward distance: 30 x 0.1 m = 3 m, as on flat ground.
      EXPECT_NEAR(Position().z, 3.0f, 1e-2f) << c.height;
    } else {
      EXPECT_NEAR(Position().y, 1.0f, 0.02f) << c.height;
      // Blocked with the capsule's front at the step's face: 2 - 0.5 = 1.5.
      EXPECT_NEAR(Position().z, 1.5f, 0.02f) << c.height;
      EXPECT_TRUE(HasFlag(controller->Flags(), CollisionFlags::Sides));
    }
    // Removed at once, or the low step would still stand in the way of the next case.
    engine.DestroyImmediate(step);
  }
}

TEST_F(CharacterControllerTest, WalkableSlopesAreClimbedAndSteepOnesBlock) {
  for (const float degrees : {20.0f, 60.0f}) {
    GameObject* ramp = Box("Ramp", {0, 0, 3}, {4, 0.2f, 8});       // leaves the floor near z = 2.7
    ramp->transform()->SetRotation(Mathf::Euler(-degrees, 0, 0));  // rises towards +Z
    controller->transform()->SetPosition({0, 1, 0});
    // Of the 6 m walked, about 3.3 m lie beyond the foot of the ramp. At 20 degrees that is a rise
    // of more than 1 m, well past the 1.8 expected below, while a blocked player may gain no more
    // than roughly a step's height.
    Walk({0, 0, 0.1f}, 60);
    if (degrees < controller->SlopeLimit())
      EXPECT_GT(Position().y, 1.8f) << degrees;
    else
      EXPECT_LT(Position().y, 1.0f + controller->StepOffset() + 0.05f) << degrees;
    engine.DestroyImmediate(ramp);
  }
}

TEST_F(CharacterControllerTest, FallsUntilItLandsThenReportsGrounded) {
  controller->transform()->SetPosition({0, 6, 0});  // a teleport
  float fallSpeed = 0;
  bool groundedInAir = false;
  // Falling 5 m takes about one second, or some 50 frames. The rest of the loop keeps pushing down
  // ever faster, up to nearly half a metre per move, and the player must not sink into the floor.
  for (int i = 0; i < 120; ++i) {
    fallSpeed += 9.81f * 0.02f;
    controller->Move({0, -fallSpeed * 0.02f, 0});
    // Above 1.5 the feet are still half a metre clear of the floor, so being grounded there would
    // be wrong.
    if (Position().y > 1.5f && controller->IsGrounded()) groundedInAir = true;
    Steps(1);
  }
  EXPECT_FALSE(groundedInAir);
  EXPECT_TRUE(controller->IsGrounded());
  EXPECT_NEAR(Position().y, 1.0f, 0.02f);
}

TEST_F(CharacterControllerTest, IsPushedOutOfAWallItWasTeleportedInto) {
  Box("Wall", {1.3f, 1, 0}, {2, 4, 4});  // its face at x = 0.3
  controller->transform()->SetPosition({0, 1, 0});
  controller->Move({0, -0.01f, 0});
  // The capsule reaches x = 0.5 and the wall starts at 0.3, so it is moved back by the 0.2 m
  // overlap even though the move itself was straight down.
  EXPECT_NEAR(Position().x, -0.2f, 0.02f);
  EXPECT_NEAR(Position().y, 1.0f, 0.02f);
  EXPECT_TRUE(controller->IsGrounded());
}

TEST_F(CharacterControllerTest, HitsTheCeilingWhenMovingUp) {
  Box("Ceiling", {0, 3, 0}, {4, 1, 4});  // underside at y = 2.5
  const CollisionFlags flags = controller->Move({0, 1, 0});
  EXPECT_TRUE(HasFlag(flags, CollisionFlags::Above));
  // The head is 1 m above the centre, so 2.5 - 1 = 1.5 and half of the requested metre is cut off.
  EXPECT_NEAR(Position().y, 1.5f, 0.02f);
}

TEST_F(CharacterControllerTest, IsACollidersForRaysAndBodies) {
  auto hit = World().Raycast({0, 1, -5}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Collider, controller);
  Rigidbody* ball = Ball("Ball", {0, 3, 0});
  Steps(60);
  EXPECT_NEAR(ball->transform()->Position().y, 2.5f, 0.05f);  // rests on the capsule's top
}

TEST_F(CharacterControllerTest, WithCollisionsOffBodiesPassButRaysStillHit) {
  controller->SetDetectCollisions(false);
  Rigidbody* ball = Ball("Ball", {0, 3, 0});
  Steps(60);
  // The ball's own radius above the floor: it fell straight through the capsule.
  EXPECT_NEAR(ball->transform()->Position().y, 0.5f, 0.05f);
  EXPECT_TRUE(World().Raycast({0, 1, -5}, {0, 0, 1}));
}

TEST_F(CharacterControllerTest, DisabledControllerNeitherMovesNorBlocks) {
  controller->SetEnabled(false);
  LogCapture log;
  EXPECT_EQ(controller->Move({0, 0, 1}), CollisionFlags::None);
  EXPECT_EQ(Position(), Vector3(0, 1, 0));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_FALSE(World().Raycast({0, 1, -5}, {0, 0, 1}));
  controller->SetEnabled(true);
  // Enabling takes effect for queries at once, with no frame in between.
  EXPECT_TRUE(World().Raycast({0, 1, -5}, {0, 0, 1}));
}

TEST_F(CharacterControllerTest, NonFiniteMotionWarnsNamingThePlayerAndDoesNotMove) {
  LogCapture log;
  EXPECT_EQ(controller->Move({std::numeric_limits<float>::quiet_NaN(), 0, 0}), CollisionFlags::None);
  EXPECT_EQ(controller->Move({0, std::numeric_limits<float>::infinity(), 0}), CollisionFlags::None);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains("'Player'"));
  EXPECT_EQ(Position(), Vector3(0, 1, 0));
  // Even without motion the ground under the feet is detected and reported.
  EXPECT_EQ(controller->Move({0, 0, 0}), CollisionFlags::Below);  // a zero move is fine
}
