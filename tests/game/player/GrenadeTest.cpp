/*
 * Follows a grenade from the throw request to the explosion, then checks whom the blast reaches
 * and the path drawn while aiming. A throw is driven by two global events, start and finish; the
 * throw clip then releases the grenade and ends the throw, so the tests wait on conditions instead
 * of fixed times. The blast tests skip all that and light a loose grenade where they need it.
 */
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "game/player/GrenadeHitReceiver.h"
#include "game/player/PlayerGrenade.h"
#include "game/player/PlayerGrenadeProjectile.h"
#include "tests/game/player/PlayerScene.h"

using namespace Warden;
using Warden::test::PlayerScene;

namespace {

// Counts calls rather than bodies, so one blast can raise it more than once.
struct HitCounter : engine::Behaviour, GrenadeHitReceiver {
  int hits = 0;
  void OnGrenadeHit(AbstractGrenade*) override { ++hits; }
};

struct Grenades : PlayerScene {
  /// A loose grenade at `at` with a short fuse, lit at once.
  PlayerGrenade* LooseGrenade(const engine::Vector3& at, float fuse = 0.05f) {
    engine::GameObject* g = engine.Instantiate("_Weapons/Grenade");
    g->transform()->SetPosition(at);
    auto* grenade = g->GetComponent<PlayerGrenade>();
    // The fuse is set before OnReady lights it. 0.05 s is 3 frames, so the 10 frames the tests
    // step see it explode; the returned pointer must not be used after that.
    grenade->delay = fuse;
    grenade->OnReady();
    return grenade;
  }
  engine::PhysicsWorld& World() { return engine.Scenes().ActiveScene().GetService<engine::PhysicsWorld>(); }
};

}  // namespace

TEST_F(Grenades, AThrowExplodesFiveSecondsAfterTheGrenadeIsInTheHand) {
  const int before = player->grenadeSettings.totalGrenade;
  engine::GameObject* uiText = engine.CreateGameObject("FuseText", true);
  engine::Text* text = uiText->AddComponent<engine::Text>();
  Corvid::Events::GrenadeStartThrowRequest.Call();
  ASSERT_TRUE(player->IsThrowingGrenade);
  EXPECT_EQ(player->grenadeSettings.totalGrenade, before - 1);
  auto grenades = engine.FindObjectsOfType<PlayerGrenade>();
  ASSERT_EQ(grenades.size(), 1u);
  // The Ref turns false when the grenade is destroyed, which is how the end of the fuse is seen
  // below.
  engine::Ref<PlayerGrenade> grenade = grenades[0];
  grenade->infoText = text;
  Frames(1);
  // The remaining time is rounded up: just under 5 s shows as 05, and just under 0.5 s as 01.
  EXPECT_EQ(text->GetText(), "05s");
  EXPECT_TRUE(grenade->isInHand);
  Corvid::Events::GrenadeFinishThrowRequest.Call();
  FramesUntil([&] { return !grenade->isInHand; }, 120);
  EXPECT_FALSE(grenade->isInHand) << "released by the throw clip";
  EXPECT_EQ(grenade->transform()->Parent(), nullptr);
  FramesUntil([&] { return !player->IsThrowingGrenade; }, 120);
  EXPECT_FALSE(player->IsThrowingGrenade) << "the clip's end finishes the throw";
  FramesUntil([&] { return grenade->currentDelay < 0.5f; });
  EXPECT_EQ(text->GetText(), "01s");
  // 24 frames take 0.4 s off the nearly 0.5 s left, so the grenade still exists; another 12 take
  // 0.2 s and carry it past zero.
  Frames(24);
  EXPECT_TRUE(grenade);
  Frames(12);
  EXPECT_FALSE(grenade) << "gone at 5 s";
}

TEST_F(Grenades, ThePlayerDiesWithinTwoUnitsAndNotAtTwo) {
  player->transform()->SetPosition({0, 0, 0});
  Frames(2);
  // The limit itself is outside the blast: 2.0 spares the player, 1.9 kills. The harmless grenade
  // goes first, since the player has to be alive for the second.
  LooseGrenade({2.0f, 0, 0});
  Frames(10);
  EXPECT_TRUE(player->IsAlive);
  LooseGrenade({1.9f, 0, 0});
  Frames(10);
  EXPECT_FALSE(player->IsAlive);
}

TEST_F(Grenades, ABodyIsHitOncePerColliderInsideTheBlast) {
  engine::GameObject* soldier = Box("Soldier", {0, 1, 10}, {0.5f, 0.5f, 0.5f});
  engine::GameObject* head = engine.CreateGameObject("Head");
  head->transform()->SetParent(soldier->transform(), false);
  head->transform()->SetLocalPosition({0, 0.6f, 0});
  // The head has a collider but no receiver, so its hit is passed up to the soldier's counter;
  // with the soldier's own box that makes two.
  head->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
  auto* counter = soldier->AddComponent<HitCounter>();
  LooseGrenade({0, 1, 8});
  Frames(10);
  EXPECT_EQ(counter->hits, 2);
}

TEST_F(Grenades, ThePredictedPathEndsAtTheFirstSurfaceOrAfterTwoHundredPoints) {
  Box("Wall", {0, 0, 6}, {10, 20, 0.2f});
  Frames(1);
  const engine::Vector3 start(0, 1.5f, 0), velocity(0, 7, 10);
  const auto toWall = PlayerGrenadeProjectile::Path(World(), start, velocity, -9.81f, engine::LayerMask::Everything());
  ASSERT_GE(toWall.size(), 2u);
  // The wall is 0.2 thick and centred at z 6, so its near face is at 5.9.
  EXPECT_NEAR(toWall.back().z, 5.9f, 1e-3f) << "exactly on the wall's face";
  // 10 units a second for 0.06 s is 0.6.
  EXPECT_NEAR(toWall[1].z, 0.6f, 1e-4f) << "a point every 0.06 s";
  // With no gravity and an empty layer mask nothing can stop the path, so the limit on points ends
  // it.
  const auto open = PlayerGrenadeProjectile::Path(World(), start, {0, 50, 0}, 0, engine::LayerMask(0));
  EXPECT_EQ(open.size(), 200u);
}

TEST_F(Grenades, TheLineShowsThePathOnlyWhileAGrenadeIsHeld) {
  auto* projectile = engine.FindObjectOfType<PlayerGrenadeProjectile>();
  ASSERT_NE(projectile, nullptr);
  EXPECT_EQ(projectile->lineRenderer->PositionCount(), 0);
  Corvid::Events::GrenadeStartThrowRequest.Call();
  Frames(2);
  EXPECT_GT(projectile->lineRenderer->PositionCount(), 2);
  Corvid::Events::GrenadeFinishThrowRequest.Call();
  // The line is checked once the whole throw is over, not at the moment the grenade leaves the
  // hand.
  FramesUntil([&] { return !player->IsThrowingGrenade; }, 120);
  EXPECT_EQ(projectile->lineRenderer->PositionCount(), 0);
}
