/*
 * Spawns real opponents in a stepped scene and checks what damage does to them and to the game:
 * hit points, headshot and kill counts, raised events, the slow motion after the last kill and the
 * health bar. Tests either call a damage receiver directly or step frames until an effect shows.
 * Event handlers write to file-wide counters, so a test that reads them first creates a Listening,
 * which zeroes and subscribes them for the length of the test body.
 */
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/ui/Image.h"
#include "game/opponents/EnemyDamagableHead.h"
#include "game/opponents/EnemyHealthBar.h"
#include "game/opponents/EnemyWeapon.h"
#include "game/player/EnemyBullet.h"
#include "tests/game/opponents/OpponentScene.h"

using namespace Warden;
using Warden::test::OpponentScene;

namespace {

struct Damage : OpponentScene {
  Damage() { BuildNavMesh(); }
};

// The handlers are plain functions and cannot reach a test's locals, so they count here. Values
// survive from one test to the next until a Listening resets them.
int headshots = 0, victories = 0, completions = 0, reloads = 0, killNotices = 0;
void OnHeadshot() { ++headshots; }
void OnVictory() { ++victories; }
void OnComplete() { ++completions; }
void OnReload() { ++reloads; }
void OnKillNotice() { ++killNotices; }

// Counts the events a test listens to, and leaves them as it found them.
struct Listening {
  // Destroyed at the end of the test body, before the fixture's own check that no subscriber is
  // left.
  Corvid::Subscriptions subscriptions;

  Listening() {
    headshots = victories = completions = reloads = killNotices = 0;
    subscriptions.Add(Corvid::Events::EnemyHeadshot, &OnHeadshot);
    subscriptions.Add(Corvid::Events::GameVictory, &OnVictory);
    subscriptions.Add(Corvid::Events::GameCompleteRequested, &OnComplete);
    subscriptions.Add(Corvid::Events::ReloadRequested, &OnReload);
    subscriptions.Add(Corvid::Events::EnemyKilledVFX, &OnKillNotice);
  }
};

TEST_F(Damage, TwoFireCallsInOneFrameFireOnceAndTheNextShotWaitsShootFrequency) {
  EnemyBehaviour* enemy = Soldier();
  PlacePlayer({0, 0, 150});
  Frames(1);
  EnemyWeapon* weapon = enemy->WeaponSettings.Weapon.Get();
  // Taken first so that bullets already in flight do not upset the count.
  const size_t before = engine.FindObjectsOfType<EnemyBullet>().size();
  EXPECT_TRUE(weapon->Fire({0, 1.5f, 10}));
  EXPECT_FALSE(weapon->Fire({0, 1.5f, 10}));
  std::vector<EnemyBullet*> bullets = engine.FindObjectsOfType<EnemyBullet>();
  ASSERT_EQ(bullets.size(), before + 1);
  EXPECT_EQ(bullets.back()->MasterOfBullet.Get(), weapon->transform());
  const int frames = FramesUntil([&] { return weapon->CanShoot(); }, 120);
  // The wait is counted in whole frames, so it can overshoot the interval by part of a frame; 1.5
  // frames (0.025 s) covers that.
  EXPECT_NEAR(frames * Dt, weapon->ShootFrequency, 1.5f * Dt);
}

TEST_F(Damage, EnemyBulletsHurtThePlayer) {
  keepPlayerAlive = false;
  Soldier();
  PlacePlayer({0, 0, 15});
  FramesUntil([&] { return player->hp < PlayerBehaviour::MaxHP; }, 120);
  EXPECT_LT(player->hp, PlayerBehaviour::MaxHP);
}

TEST_F(Damage, HeadMultiplierAndHeadshotsCountAlsoOnADyingSoldier) {
  Listening events;
  EnemyBehaviour* enemy = Soldier();
  PlacePlayer({0, 0, 150});
  Frames(1);
  EnemyDamagableHead* head = enemy->GetComponentInChildren<EnemyDamagableHead>(true);
  ASSERT_NE(head, nullptr);
  ASSERT_FLOAT_EQ(head->_damageMultiplier, 2);
  // 30 damage times 2 takes 60 of the soldier's 100, leaving 40.
  head->OnBulletHit(Bullet(30));
  EXPECT_FLOAT_EQ(enemy->hp, 40);
  EXPECT_EQ(GameManager::headShotCount, 1);
  EXPECT_EQ(headshots, 1);
  // The grenade kills without lowering hp. The unchanged 40 below shows that the later headshot
  // takes nothing either, while the headshot count still goes from 1 to 2.
  enemy->OnGrenadeHit(nullptr);
  head->OnBulletHit(Bullet(30));
  EXPECT_FLOAT_EQ(enemy->hp, 40);
  EXPECT_EQ(GameManager::headShotCount, 2);
  EXPECT_EQ(headshots, 2);
}

TEST_F(Damage, BodyPartsPassTheirMultiplierAndARealBulletFindsThem) {
  EnemyBehaviour* enemy = Soldier();
  PlacePlayer({0, 0, 150});
  Frames(2);
  // A fired player bullet through the chest.
  const engine::Prefab* rifleBullet = engine::PrefabRegistry::Find("_Weapons/Bullets/AK47");
  ASSERT_NE(rifleBullet, nullptr);
  // With no rotation the bullet flies along +z from five units behind the soldier at the origin,
  // so physics has to find the body part; no receiver is called by hand.
  engine.Instantiate(*rifleBullet, {0, 1.4f, -5}, engine::Mathf::Identity());
  FramesUntil([&] { return enemy->hp < 100; }, 30);
  EXPECT_FLOAT_EQ(enemy->hp, 70);
  EXPECT_STREQ(enemy->currentState == enemy->attackState.get() ? "Attack" : "other", "Attack");
}

TEST_F(Damage, KillWithOthersTaggedLeftCountsWithoutSlowMotion) {
  Listening events;
  EnemyBehaviour* first = Soldier();
  // This second soldier is what keeps the kill below from being the last one.
  Soldier({6, 0, 0});
  PlacePlayer({0, 0, 150});
  Frames(1);
  engine::LogCapture log;
  first->OnGrenadeHit(nullptr);
  EXPECT_EQ(GameManager::enemyKillCount, 1);
  EXPECT_EQ(killNotices, 1);
  EXPECT_EQ(log.Count("Enemy killed"), 1);
  EXPECT_EQ(first->gameObject()->Tag(), "Untagged");
  EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 1);
  // Longer than the whole end sequence, 0.7 s to victory plus 3 s to completion, so a late event
  // would still be caught.
  Seconds(4);
  EXPECT_EQ(victories, 0);
  EXPECT_EQ(completions, 0);
}

TEST_F(Damage, LastKillPlaysTheSlowMotionThenAsksForCompletion) {
  Listening events;
  EnemyBehaviour* last = Soldier();
  PlacePlayer({0, 0, 150});
  Frames(1);
  engine::Time& time = engine.GetTime();
  last->OnGrenadeHit(nullptr);
  EXPECT_FLOAT_EQ(time.TimeScale(), 0.7f);
  EXPECT_EQ(reloads, 0);
  // Waits are in game time: 0.2 s at 0.7, then 0.5 s at 0.3.
  const float start = static_cast<float>(time.Elapsed());
  // 0.2 s of game time at 0.7 is about 17 frames, and 0.5 s at 0.3 about 100, so both limits leave
  // room and a stuck sequence still ends the loop.
  FramesUntil([&] { return time.TimeScale() != 0.7f; }, 100);
  EXPECT_FLOAT_EQ(time.TimeScale(), 0.3f);
  EXPECT_EQ(reloads, 1);
  EXPECT_NEAR(static_cast<float>(time.Elapsed()) - start, 0.2f, 0.02f);
  FramesUntil([&] { return time.TimeScale() != 0.3f; }, 200);
  EXPECT_FLOAT_EQ(time.TimeScale(), 1);
  EXPECT_EQ(victories, 1);
  EXPECT_NEAR(static_cast<float>(time.Elapsed()) - start, 0.7f, 0.03f);
  const float victoryAt = static_cast<float>(time.Elapsed());
  FramesUntil([&] { return completions > 0; }, 400);
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(static_cast<float>(time.Elapsed()) - victoryAt, 3, 0.05f);
}

TEST_F(Damage, HealthBarShowsHpOverAHundredAndStaysUprightFacingThePlayer) {
  EnemyBehaviour* enemy = Soldier();
  auto* bar = enemy->GetComponent<EnemyHealthBar>();
  ASSERT_NE(bar->fillImage.Get(), nullptr);
  EXPECT_FLOAT_EQ(bar->fillImage->FillAmount(), 1);
  enemy->OnBulletHit(Bullet(50), 1);
  EXPECT_FLOAT_EQ(bar->fillImage->FillAmount(), 0.5f);
  // The first spot is raised by 5, so a bar that tilted towards the player would fail the upright
  // check.
  for (const engine::Vector3& at : {engine::Vector3(30, 5, 40), engine::Vector3(-20, 0, -60)}) {
    PlacePlayer(at);
    Frames(2);
    const engine::Transform* holder = bar->holder->transform();
    EXPECT_NEAR(holder->Up().y, 1, 1e-4f);
    engine::Vector3 toPlayer = player->transform()->Position() - holder->Position();
    // Only the heading counts: height is dropped, and 0.99 allows about 8 degrees.
    toPlayer.y = 0;
    EXPECT_GT(glm::dot(glm::normalize(toPlayer), holder->Forward()), 0.99f);
  }
  // 80 is more than the 50 left, so the fill must stop at 0 instead of going negative.
  enemy->OnBulletHit(Bullet(80), 1);
  EXPECT_FLOAT_EQ(bar->fillImage->FillAmount(), 0);
  EXPECT_FALSE(bar->holder->ActiveSelf());
}

}  // namespace
