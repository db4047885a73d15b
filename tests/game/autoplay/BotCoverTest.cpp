#include "game/autoplay/BotCover.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

using Warden::BotCover;
using engine::Vector3;

namespace {

// Open ground with one block 2 m tall at z = 5, and its walking mesh; the soldier looks from the
// far side (z = 20).
struct CoverScene : ::testing::Test {
  engine::Engine engine;
  engine::GameObject* level = engine.CreateGameObject("Level");
  const Vector3 eye{0, 1.7f, 20};

  CoverScene() {
    Box({0, -0.5f, 0}, {60, 1, 60});
    Box({0, 1, 5}, {3, 2, 1});
    EXPECT_TRUE(Mesh().Rebuild(*level));
  }
  void Box(const Vector3& at, const Vector3& size) {
    engine::GameObject* g = engine.CreateGameObject("Box");
    g->transform()->SetParent(level->transform(), false);
    g->transform()->SetPosition(at);
    g->AddComponent<engine::BoxCollider>()->SetSize(size);
  }
  engine::PhysicsWorld& World() { return engine.Scenes().ActiveScene().GetService<engine::PhysicsWorld>(); }
  engine::NavMesh& Mesh() { return engine.Scenes().ActiveScene().GetService<engine::NavMesh>(); }
};

TEST_F(CoverScene, PlacesBehindTheBlockAreHiddenAndOpenOnesAreNot) {
  const BotCover cover(World(), nullptr, engine::LayerMask::Everything());
  EXPECT_TRUE(cover.Hidden(eye, {0, 0, 3.5f}));
  EXPECT_FALSE(cover.Hidden(eye, {4, 0, 3.5f})) << "beside the block";
  EXPECT_FALSE(cover.Hidden(eye, {0, 0, 12})) << "in front of it";
}

TEST_F(CoverScene, FindsTheNearestPlaceTheBlockHidesFromEveryEye) {
  const BotCover cover(World(), &Mesh(), engine::LayerMask::Everything());
  const Vector3 at(5, 0, 3.5f);  // in the open, beside the block
  const auto place = cover.Find(at, {eye});
  ASSERT_TRUE(place);
  EXPECT_TRUE(cover.Hidden(eye, *place));
  EXPECT_LE(glm::distance(*place, at), BotCover::Radii[std::size(BotCover::Radii) - 1] + 0.01f);
  // Eyes on both sides of the block: no place one can stand on hides from both.
  EXPECT_FALSE(cover.Find(at, {eye, Vector3(0, 1.7f, -15)}));
}

}  // namespace
