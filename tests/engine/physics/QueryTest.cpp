/*
 * Tests the world's spatial queries: rays, segments, sphere casts and sphere overlaps. Boxes are
 * placed at round coordinates so that expected distances follow from their faces, and queries
 * mostly run without stepping the scene first. Besides geometry, the tests cover layer masks,
 * triggers, ordering and the handling of bad input, which must give one warning and no result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "PhysicsScene.h"
#include "engine/core/LogCapture.h"

using namespace engine;
using engine::test::PhysicsScene;

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
}  // namespace

class QueryTest : public PhysicsScene {};

TEST_F(QueryTest, RayReportsNearestHitWithNormalAndCollider) {
  GameObject* near = Box("Near", {0, 0, 5}, {4, 4, 0.2f});
  Box("Far", {0, 0, 9}, {4, 4, 0.2f});
  // The direction has length 2, yet the distance is still in metres: 5 less half the 0.2 m
  // thickness is 4.9.
  auto hit = World().Raycast({0, 0, 0}, {0, 0, 2});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->Distance, 4.9f, 1e-3f);
  EXPECT_NEAR(hit->Point.z, 4.9f, 1e-3f);
  EXPECT_NEAR(hit->Normal.z, -1.0f, 1e-4f);
  EXPECT_EQ(hit->Collider, near->GetComponent<Collider>());
  EXPECT_EQ(hit->Rigidbody, nullptr);
  // The ray ends at 4.0, short of the face at 4.9.
  EXPECT_FALSE(World().Raycast({0, 0, 0}, {0, 0, 1}, 4.0f));

  auto all = World().RaycastAll({0, 0, 0}, {0, 0, 1});
  ASSERT_EQ(all.size(), 2u);
  // Hits are ordered from near to far.
  EXPECT_LT(all[0].Distance, all[1].Distance);
}

TEST_F(QueryTest, RayAndSphereCastRespectMasksAndTriggers) {
  GameObject* trigger = Box("Trigger", {0, 0, 3}, {4, 4, 1});
  trigger->GetComponent<Collider>()->SetTrigger(true);
  GameObject* wall = Box("Wall", {0, 0, 6}, {4, 4, 1}, 8);
  struct Case {
    // Bit n stands for layer n. The trigger is on layer 0 and the wall on layer 8, so a mask of
    // ~(1 << 8) with triggers ignored leaves nothing to hit.
    LayerMask mask;
    QueryTriggerInteraction triggers;
    GameObject* expected;
  };
  const Case cases[] = {
      {LayerMask::Everything(), QueryTriggerInteraction::Ignore, wall},
      {LayerMask::Everything(), QueryTriggerInteraction::Collide, trigger},
      {LayerMask(~(1u << 8)), QueryTriggerInteraction::Ignore, nullptr},
      {LayerMask(1u << 8), QueryTriggerInteraction::Collide, wall},
      {LayerMask(1u << 0), QueryTriggerInteraction::Collide, trigger},
  };
  for (const Case& c : cases) {
    auto ray = World().Raycast({0, 0, 0}, {0, 0, 1}, 100, c.mask, c.triggers);
    // The sphere must pick the same object as the ray, so both go through the same checks.
    auto sphere = World().SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 100, c.mask, c.triggers);
    for (auto* hit : {&ray, &sphere}) {
      if (!c.expected) {
        EXPECT_FALSE(*hit) << c.mask.value;
        continue;
      }
      ASSERT_TRUE(*hit) << c.mask.value;
      EXPECT_EQ((*hit)->Collider->gameObject(), c.expected) << c.mask.value;
    }
  }
  // The layer counts as it is at query time.
  wall->Layer = 3;
  EXPECT_FALSE(World().Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerMask(1u << 8)));
}

TEST_F(QueryTest, SphereCastStopsWhereTheSphereTouches) {
  Box("Wall", {0, 0, 5}, {4, 4, 1});
  auto hit = World().SphereCast({0, 0, 0}, 0.5f, {0, 0, 1});
  ASSERT_TRUE(hit);
  // Distance is how far the centre travels, while Point lies on the surface: the face is at 4.5
  // and the 0.5 m radius stops the centre at 4.0.
  EXPECT_NEAR(hit->Distance, 4.0f, 0.02f);
  EXPECT_NEAR(hit->Point.z, 4.5f, 0.02f);
  // A sphere passing beside the wall misses it.
  EXPECT_FALSE(World().SphereCast({3, 0, 0}, 0.5f, {0, 0, 1}));
  // One starting inside a collider sees past it.
  Box("Around", {0, 0, 0}, {2, 2, 2});
  hit = World().SphereCast({0, 0, 0}, 0.5f, {0, 0, 1});
  ASSERT_TRUE(hit);
  // The 2 m box surrounds the sphere at the start and is passed over in favour of the wall beyond.
  EXPECT_EQ(hit->Collider->gameObject()->Name, "Wall");
}

TEST_F(QueryTest, SegmentCrossingAThinWallWithinOneStepHitsIt) {
  // A bullet at 1000 m/s covers 20 m per fixed step; the wall is 1 cm thick.
  GameObject* wall = Box("Wall", {0, 1, 10}, {2, 2, 0.01f});
  Steps(1);
  auto hit = World().Linecast({0, 1, 0}, {0, 1, 20});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Collider->gameObject(), wall);
  // The near face: 10 less half of the 0.01 m thickness.
  EXPECT_NEAR(hit->Distance, 9.995f, 1e-3f);
}

TEST_F(QueryTest, OverlapSphereFindsCollidersInsideTheRadiusOnly) {
  GameObject* inside = Box("Inside", {1, 0, 0}, {1, 1, 1});
  // Its centre is outside the radius of 2 but its near face is at z = 1.9, so reaching into the
  // sphere is enough to be found.
  GameObject* touching = Box("Edge", {0, 0, 2.4f}, {1, 1, 1}, 8);
  Box("Outside", {0, 0, 5}, {1, 1, 1});
  Rigidbody* ball = Ball("Ball", {-1.5f, 0, 0});
  ball->SetUseGravity(false);

  auto found = World().OverlapSphere({0, 0, 0}, 2.0f);
  EXPECT_EQ(found.size(), 3u);
  // Looks for a collider anywhere in the result, so the test does not depend on the order of an
  // overlap.
  auto has = [&](GameObject* g) {
    return std::find(found.begin(), found.end(), g->GetComponent<Collider>()) != found.end();
  };
  EXPECT_TRUE(has(inside));
  EXPECT_TRUE(has(touching));
  EXPECT_TRUE(has(ball->gameObject()));

  found = World().OverlapSphere({0, 0, 0}, 2.0f, LayerMask(1u << 8));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->gameObject(), touching);
}

TEST_F(QueryTest, BadInputWarnsNamingTheQueryAndFindsNothing) {
  Box("Wall", {0, 0, 5}, {4, 4, 1});
  PhysicsWorld& world = World();
  struct Case {
    const char* query;
    // Tells whether the query found anything, which gives single hits and lists a common form.
    std::function<bool()> found;
  };
  const Case cases[] = {
      {"Raycast",
       [&] {
         return bool(world.Raycast({kNaN, 0, 0}, {0, 0, 1}));
       }},
      {"Raycast",
       [&] {
         return bool(world.Raycast({0, 0, 0}, {0, 0, 0}));
       }},
      {"Raycast",
       [&] {
         return bool(world.Raycast({0, 0, 0}, {0, kInf, 1}));
       }},
      {"Raycast",
       [&] {
         return bool(world.Raycast({0, 0, 0}, {0, 0, 1}, 0));
       }},
      {"Raycast",
       [&] {
         return bool(world.Raycast({0, 0, 0}, {0, 0, 1}, kNaN));
       }},
      {"RaycastAll",
       [&] {
         return !world.RaycastAll({0, 0, 0}, {0, 0, 0}).empty();
       }},
      {"Linecast",
       [&] {
         // Both ends coincide, so the segment has no direction.
         return bool(world.Linecast({0, 0, 1}, {0, 0, 1}));
       }},
      {"Linecast",
       [&] {
         return bool(world.Linecast({0, 0, 0}, {0, 0, kInf}));
       }},
      {"SphereCast",
       [&] {
         return bool(world.SphereCast({0, 0, 0}, 0, {0, 0, 1}));
       }},
      {"SphereCast",
       [&] {
         return bool(world.SphereCast({0, 0, 0}, kNaN, {0, 0, 1}));
       }},
      {"SphereCast",
       [&] {
         return bool(world.SphereCast({0, 0, 0}, 0.5f, {0, 0, 0}));
       }},
      {"OverlapSphere",
       [&] {
         return !world.OverlapSphere({0, kNaN, 0}, 1).empty();
       }},
      {"OverlapSphere",
       [&] {
         // The centre lies inside the wall, so a positive radius would find something; the
         // negative one must not.
         return !world.OverlapSphere({0, 0, 5}, -1).empty();
       }},
  };
  // The inputs include NaN, infinite or zero directions, and lengths or radii that are not
  // positive. Each has to give exactly one warning.
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_FALSE(c.found()) << c.query;
    ASSERT_EQ(log.Count(LogLevel::Warning), 1) << c.query;
    // rfind with position 0 can match only at the start, so this tests that the message begins
    // with the query's name and a colon.
    EXPECT_EQ(log.Entries()[0].message.rfind(std::string(c.query) + ":", 0), 0u) << log.Entries()[0].message;
  }
  // An unbounded ray is not bad input.
  LogCapture log;
  // An infinite length is valid, unlike an infinite direction, and still finds the wall.
  EXPECT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, kInf));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}
