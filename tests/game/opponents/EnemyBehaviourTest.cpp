/*
 * Drives enemy soldiers through their states in a small scene and checks when they attack, chase,
 * search, patrol, die or stand down. A test places a soldier and the player, runs frames, and
 * reads the current state, sometimes forcing a state first to reach a situation directly.
 * Distance, sight, noise, damage and player events serve as inputs. Other tests cover aim timing,
 * the mending of bad settings, a live grenade and the patrol route. Changes that depend on time
 * show only after frames have run, so the order of placing, stepping and checking matters.
 */
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/opponents/EnemyStates/PatrolState.h"
#include "game/opponents/EnemyStates/SearchState.h"
#include "game/opponents/EnemyStates/StrafeAttackState.h"
#include "game/opponents/EnemyWeapon.h"
#include "game/player/AbstractGrenade.h"
#include "tests/game/opponents/OpponentScene.h"

using namespace Warden;
using Warden::test::OpponentScene;

namespace {

// The mesh is built in the constructor, so it exists before a test body creates its first soldier.
// A test that adds obstacles has to build it again.
struct Soldiers : OpponentScene {
  Soldiers() { BuildNavMesh(); }
  // Identifies the state by comparing addresses with the enemy's own state objects, so a strafing
  // attack held in attackState also reads as "Attack". The names are string literals, which lets
  // callers keep the pointers after the state has changed.
  static const char* StateName(const EnemyBehaviour& e) {
    const EnemyBehaviourState* s = e.currentState;
    if (s == e.idleState.get()) return "Idle";
    if (s == e.patrolState.get()) return "Patrol";
    if (s == e.searchState.get()) return "Search";
    if (s == e.chaseState.get()) return "Chase";
    if (s == e.attackState.get()) return "Attack";
    if (s == e.deathState.get()) return "Death";
    if (s == e.playerDiedState.get()) return "PlayerDied";
    return "?";
  }
};

TEST_F(Soldiers, AttackRadiiFormAHysteresisBand) {
  struct Case {
    float distance;
    bool attacking;
    const char* expected;
  };
  // At 37 the outcome depends on the past: an idle soldier stays idle, while an attacking one
  // keeps attacking. Attack therefore begins somewhere between 30 and 37 but is given up only
  // between 37 and 40.3, which prevents flicker when the player hovers near one limit.
  const Case cases[] = {
      {30, false, "Attack"}, {37, false, "Idle"}, {37, true, "Attack"}, {40.3f, true, "Chase"}, {45, false, "Chase"}};
  for (const Case& c : cases) {
    EnemyBehaviour* enemy = Soldier({0, 0, 0});
    PlacePlayer({0, 0, c.distance});
    Frames(2);
    // Forced, because at 37 an idle soldier would not enter the attack by itself.
    if (c.attacking) enemy->ChangeState(enemy->attackState.get());
    Frames(10);
    EXPECT_STREQ(StateName(*enemy), c.expected) << c.distance << (c.attacking ? " attacking" : " idle");
    // Removed at once, so the next case starts with a single soldier at the origin.
    engine.DestroyImmediate(enemy->gameObject());
  }
}

TEST_F(Soldiers, SearchingOffNeverSearchesOrChases) {
  EnemyBehaviour* enemy = Soldier();
  enemy->AI_Behaviour.SearchSettings = SearchSettings::None;
  player->IsFire = true;  // loud: heard at 30 units
  // The state is noted after every frame, 4 distances of 20 frames each, so even a single frame of
  // Search or Chase is caught.
  std::vector<const char*> seen;
  for (float z : {20.0f, 60.0f, 36.0f, 39.5f}) {  // heard unseen, seen far, band
    PlacePlayer({0, 0, z});
    for (int i = 0; i < 20; ++i) {
      Frames(1);
      seen.push_back(StateName(*enemy));
    }
  }
  for (const char* s : seen) {
    EXPECT_STRNE(s, "Search");
    EXPECT_STRNE(s, "Chase");
  }
  // In attack, losing sight returns a soldier without waypoints to Idle.
  PlacePlayer({0, 0, 20});
  Frames(5);
  ASSERT_STREQ(StateName(*enemy), "Attack");
  player->GetComponent<engine::CharacterController>()->SetEnabled(false);  // nothing to see
  Frames(2);
  EXPECT_STREQ(StateName(*enemy), "Idle");
}

TEST_F(Soldiers, SearchingOffReturnsToPatrolAtTheWaypointItWasHeadingFor) {
  engine::GameObject* a = engine.CreateGameObject("A");
  a->transform()->SetPosition({-10, 0, 0});
  engine::GameObject* b = engine.CreateGameObject("B");
  b->transform()->SetPosition({10, 0, 0});
  // The waypoints are assigned before construction ends. The soldier is expected in Patrol further
  // down without the test having stepped a frame.
  engine.BeginConstruction();
  EnemyBehaviour* enemy = Soldier();
  enemy->AI_Behaviour.SearchSettings = SearchSettings::None;
  enemy->PatrollingSettings.Waypoints = {{a->transform(), 0}, {b->transform(), 0}};
  engine.EndConstruction();
  PlacePlayer({0, 0, 150});
  ASSERT_STREQ(StateName(*enemy), "Patrol");
  enemy->ChangeState(enemy->attackState.get());
  player->GetComponent<engine::CharacterController>()->SetEnabled(false);  // out of sight
  Frames(2);
  EXPECT_STREQ(StateName(*enemy), "Patrol");
  auto* patrol = static_cast<EnemyStates::PatrolState*>(enemy->patrolState.get());
  // Index 0 is A at x = -10. Had the interruption advanced the route, the index would be 1 and the
  // destination x = 10.
  EXPECT_EQ(patrol->destinationIndex, 0);
  EXPECT_NEAR(enemy->Agent()->Destination().x, -10, 0.3f);
}

TEST_F(Soldiers, HearingWithoutSightSearchesToTheSpotAndEndsIdle) {
  // The wall stands at z = 5, between the soldier at the origin and the player at z = 10, so only
  // the noise can give the player away. The screen at z = -15 does the same for the later position
  // at z = -25.
  Box("Wall", {0, 2, 5}, {8, 4, 0.5f});
  Box("Screen", {0, 2, -15}, {8, 4, 0.5f});
  BuildNavMesh();
  EnemyBehaviour* enemy = Soldier();
  PlacePlayer({0, 0, 10});
  player->IsFire = true;
  Frames(3);
  ASSERT_STREQ(StateName(*enemy), "Search");
  // Copied now, because the soldier's final position is measured against this spot after the
  // player has left it.
  const engine::Vector3 heardAt = static_cast<EnemyStates::SearchState*>(enemy->searchState.get())->playerPosition;
  EXPECT_NEAR(glm::distance(heardAt, engine::Vector3(0, 0, 10)), 0, 0.2f);
  // The player slips away, silent, behind the other screen.
  player->IsFire = false;
  PlacePlayer({0, 0, -25});
  // The 900 frames are a cap of 15 s. If it runs out, the state still reads "Search" and the next
  // check fails.
  FramesUntil([&] { return enemy->currentState != enemy->searchState.get(); }, 900);
  EXPECT_STREQ(StateName(*enemy), "Idle");
  EXPECT_LE(glm::distance(enemy->transform()->Position(), heardAt), EnemyStates::SearchState::stopDistance + 0.01f);
}

TEST_F(Soldiers, SearchWaitsForTheAttackConditionToHoldAThirdOfASecond) {
  EnemyBehaviour* enemy = Soldier();
  PlacePlayer({0, 0, 37});  // in sight but in the band: no attack, no chase
  Frames(2);
  // Search is forced, since nothing at this distance would lead the soldier into it.
  enemy->ChangeState(enemy->searchState.get());
  PlacePlayer({0, 0, 20});
  Frames(12);  // 0.2 s
  EXPECT_STREQ(StateName(*enemy), "Search");
  PlacePlayer({0, 0, 37});  // a break of one frame restarts the count
  Frames(1);
  PlacePlayer({0, 0, 20});
  // The 12 frames before the break and these 17 make 29, or 0.48 s, so a count that survived the
  // break would already have led to Attack. Three more bring the new count to 20 frames, a third
  // of a second.
  Frames(17);  // 0.28 s
  EXPECT_STREQ(StateName(*enemy), "Search");
  Frames(3);
  EXPECT_STREQ(StateName(*enemy), "Attack");
}

TEST_F(Soldiers, DamageBelowFiveKeepsTheStateAndDeadSoldiersIgnoreHits) {
  EnemyBehaviour* enemy = Soldier();
  PlacePlayer({0, 0, 150});
  Frames(2);
  int changes = 0;
  enemy->onHpChanged.Subscribe(nullptr, [&] { ++changes; });
  // This hit leaves 100 - 96 = 4 and the soldier stays in Idle. The hit of 10 on the other soldier
  // below leaves 90 and sends it to Attack, so what matters here is the health left and not a
  // small amount of damage.
  enemy->OnBulletHit(Bullet(96), 1);
  EXPECT_FLOAT_EQ(enemy->hp, 4);
  EXPECT_STREQ(StateName(*enemy), "Idle");
  enemy->OnBulletHit(Bullet(4), 1);
  EXPECT_STREQ(StateName(*enemy), "Death");
  enemy->OnBulletHit(Bullet(50), 1);
  EXPECT_FLOAT_EQ(enemy->hp, 0);
  // Three hits but two notifications: the one on the dead soldier changes nothing and reports
  // nothing.
  EXPECT_EQ(changes, 2);

  EnemyBehaviour* other = Soldier({5, 0, 0});
  Frames(1);
  other->OnBulletHit(Bullet(10), 1);
  EXPECT_STREQ(StateName(*other), "Attack");
}

TEST_F(Soldiers, GrenadesKillAndVehiclesKillOnlyWhileThePlayerDrives) {
  EnemyBehaviour* enemy = Soldier();
  EnemyBehaviour* runOver = Soldier({5, 0, 0});
  PlacePlayer({0, 0, 150});
  Frames(2);
  enemy->OnGrenadeHit(nullptr);
  EXPECT_FALSE(enemy->IsAlive());
  // A grenade kills without lowering hp, so hp above zero does not prove that a soldier lives. Ask
  // IsAlive instead.
  EXPECT_FLOAT_EQ(enemy->hp, 100);
  runOver->OnVehicleCollision();
  EXPECT_TRUE(runOver->IsAlive());
  player->IsDrivingVehicle = true;
  runOver->OnVehicleCollision();
  EXPECT_FALSE(runOver->IsAlive());
  player->IsDrivingVehicle = false;
}

TEST_F(Soldiers, PlayerDeathStopsEveryoneAndRevivalSendsTheLivingToIdle) {
  EnemyBehaviour* shooter = Soldier();
  EnemyBehaviour* dead = Soldier({5, 0, 0});
  PlacePlayer({0, 0, 20});
  Frames(5);
  ASSERT_STREQ(StateName(*shooter), "Attack");
  dead->OnGrenadeHit(nullptr);
  // Read after the grenade kill, so that kill is already included and the final comparison shows
  // that the player's death and revival add none.
  const int kills = GameManager::enemyKillCount;
  // Turned off first, so that losing 1000 HP can really kill the player.
  keepPlayerAlive = false;
  player->AddDeltaHP(-1000);
  Frames(30);
  EXPECT_STREQ(StateName(*shooter), "PlayerDied");
  EXPECT_TRUE(shooter->Agent()->IsStopped());
  EXPECT_STREQ(StateName(*dead), "Death");
  player->Revived();
  Frames(1);
  // With the player 20 units away the soldier may have left Idle again within this frame, so only
  // the end of PlayerDied is checked.
  EXPECT_STRNE(StateName(*shooter), "PlayerDied");
  EXPECT_STREQ(StateName(*dead), "Death");
  EXPECT_EQ(GameManager::enemyKillCount, kills);
}

TEST_F(Soldiers, RevivalLeavesTheLivingInIdleForAFrame) {
  EnemyBehaviour* enemy = Soldier();
  PlacePlayer({0, 0, 150});
  Frames(2);
  // The events are raised directly and no frame runs before the checks, which shows that the
  // soldiers react inside the call itself.
  Corvid::Events::PlayerDied.Call();
  EXPECT_STREQ(StateName(*enemy), "PlayerDied");
  Corvid::Events::PlayerRevived.Call();
  EXPECT_STREQ(StateName(*enemy), "Idle");
}

TEST_F(Soldiers, StrafingReversesEveryStrafeTimeWithoutSpineCorrection) {
  EnemyBehaviour* enemy = Soldier({0, 0, 0}, "_Enemies/Strafer");
  PlacePlayer({0, 0, 20});
  // The cast yields null if the prefab carries another kind of attack, and the assertion stops the
  // test before the pointer is used.
  auto* strafe = dynamic_cast<EnemyStates::StrafeAttackState*>(enemy->attackState.get());
  ASSERT_NE(strafe, nullptr);
  FramesUntil([&] { return enemy->currentState == strafe; }, 10);
  Frames(1);
  EXPECT_EQ(strafe->moveDirection, -1);
  EXPECT_FALSE(enemy->updateSpineIK);
  const float startX = enemy->transform()->Position().x;
  Seconds(0.7f);
  EXPECT_EQ(strafe->moveDirection, -1);
  EXPECT_LT(enemy->transform()->Position().x, startX - 1);  // left of a soldier facing +z is −x
  // The direction still holds after about 0.7 s and has turned by about 0.9 s, so the strafe time
  // lies between. The following 0.8 s hold one more reversal.
  Seconds(0.2f);
  EXPECT_EQ(strafe->moveDirection, 1);
  Seconds(0.8f);
  EXPECT_EQ(strafe->moveDirection, -1);
}

TEST_F(Soldiers, PlainAttackTurnsTheSpine) {
  EnemyBehaviour* enemy = Soldier();
  PlacePlayer({0, 0, 20});
  Frames(5);
  ASSERT_STREQ(StateName(*enemy), "Attack");
  EXPECT_TRUE(enemy->updateSpineIK);
  EXPECT_NEAR(enemy->spineIKLookAt.y, 1.5f, 0.1f);
}

TEST_F(Soldiers, AimFreezesTimeBeforeShotBeforeEachShot) {
  EnemyBehaviour* enemy = Soldier();
  EnemyWeapon* weapon = enemy->WeaponSettings.Weapon.Get();
  // The record's defaults; the content's soldiers fire slower and freeze longer.
  weapon->ShootFrequency = 0.14f;
  ASSERT_FLOAT_EQ(EnemyWeaponSettings().TimeBeforeShot, 0.1f);
  enemy->WeaponSettings.TimeBeforeShot = 0.1f;
  PlacePlayer({0, 0, 20});
  FramesUntil([&] { return enemy->currentState == enemy->attackState.get(); }, 10);
  auto* attack = enemy->attackState.get();
  // The player walks sideways; count the frames the aim follows and stays frozen between shots.
  std::vector<int> following, frozen;
  int follow = 0, freeze = 0, shots = 0;
  // A shot is recognised by CanShoot falling from true to false between two frames, which needs
  // the value from the frame before.
  bool couldShoot = weapon->CanShoot();
  for (int i = 0; i < 120; ++i) {
    // The sideways step of 0.05 per frame adds up to about 6 units, which keeps the player some 21
    // units away at most and the soldier attacking.
    PlacePlayer({0.05f * i, 0, 20});
    Frames(1);
    const bool shot = couldShoot && !weapon->CanShoot();
    couldShoot = weapon->CanShoot();
    if (shot) {
      // The counts before the first shot do not cover a whole interval between shots, so they are
      // dropped.
      if (++shots > 1) {
        following.push_back(follow);
        frozen.push_back(freeze);
      }
      follow = freeze = 0;
      continue;
    }
    (attack->canLookAtPlayer ? follow : freeze) += 1;
  }
  // Guards the loop below, which would pass without checking anything if no intervals had been
  // collected.
  ASSERT_GE(frozen.size(), 5u);
  for (size_t i = 0; i < frozen.size(); ++i) {
    // 0.04 s following (between 2 and 3 frames of 1/60 s), then 0.1 s frozen.
    EXPECT_NEAR(following[i] * Dt, 0.04f, 0.02f);
    // The tolerance is a little over one frame, so 5 to 7 frozen frames pass around the ideal of
    // 6.
    EXPECT_NEAR(frozen[i] * Dt, 0.1f, 0.02f);
  }
}

TEST_F(Soldiers, SettingsValidationMendsAndNamesEachField) {
  struct Case {
    float beforeShot, inner, outer, detection;
    float wantBeforeShot, wantInner, wantOuter, wantDetection;
    std::vector<std::string> messages;
  };
  const std::string shot =
      "TimeBeforeShot has to be more or equal 0 and less than EnemyWeapon.shootFrequency. It is a delay that used "
      "to stop Enemy from tracking player before shoot.";
  // Each row gives four inputs, the four mended values and the messages. A delay of 0.5 is cut to
  // the firing interval of 0.14. Radii of 50 and 40 become 40 and 40.1: the inner takes the
  // outer's value and the outer moves 0.1 beyond it. A detection radius of 38 rises to 40.1, just
  // past the outer. The last row needs two mends in turn, because an outer radius of -1 also
  // collides with the inner radius of 0.
  const std::vector<Case> cases = {
      {0.1f, 35, 40, 150, 0.1f, 35, 40, 150, {}},
      {-1, 35, 40, 150, 0, 35, 40, 150, {shot}},
      {0.5f, 35, 40, 150, 0.14f, 35, 40, 150, {shot}},
      {0.1f, -3, 40, 150, 0.1f, 0, 40, 150, {"InnerAttackRadius must be more than 0."}},
      {0.1f, 50, 40, 150, 0.1f, 40, 40.1f, 150, {"InnerAttackRadius must be less than OuterAttackRadius."}},
      {0.1f,
       35,
       40,
       38,
       0.1f,
       35,
       40,
       40.1f,
       {"MaxPlayerDetectionRadius must be more than InnerAttackRadius and OuterAttackRadius."}},
      {0.1f,
       0,
       -1,
       150,
       0.1f,
       0,
       0.1f,
       150,
       {"OuterAttackRadius must be more than 0.", "InnerAttackRadius must be less than OuterAttackRadius."}},
  };
  EnemyBehaviour* enemy = Soldier();
  enemy->WeaponSettings.Weapon->ShootFrequency = 0.14f;  // the gun's own default
  for (const Case& c : cases) {
    // One soldier serves all cases, so all four fields are written each time. Otherwise values
    // mended in one case would leak into the next.
    enemy->WeaponSettings.TimeBeforeShot = c.beforeShot;
    enemy->InnerAttackRadius = c.inner;
    enemy->OuterAttackRadius = c.outer;
    enemy->MaxPlayerDetectionRadius = c.detection;
    // Created anew for each case, so the entries compared below come from this validation alone.
    engine::LogCapture log;
    enemy->ValidateSettings();
    EXPECT_FLOAT_EQ(enemy->WeaponSettings.TimeBeforeShot, c.wantBeforeShot);
    EXPECT_FLOAT_EQ(enemy->InnerAttackRadius, c.wantInner);
    EXPECT_FLOAT_EQ(enemy->OuterAttackRadius, c.wantOuter);
    EXPECT_FLOAT_EQ(enemy->MaxPlayerDetectionRadius, c.wantDetection);
    std::vector<std::string> got;
    for (const auto& e : log.Entries()) got.push_back(e.message);
    // Compares whole lists, so an extra message or a different order fails as well.
    EXPECT_EQ(got, c.messages);
  }
}

}  // namespace

namespace {

TEST_F(Soldiers, ARealGrenadeKillsSoldiersAndZombiesInItsBlast) {
  EnemyBehaviour* enemy = Soldier({2, 0, 2});
  ZombieBehaviour* zombie = Zombie({-2, 0, 2});
  // About 41 units from the grenade, while the other two targets stand 2 units to either side of
  // it.
  EnemyBehaviour* far = Soldier({30, 0, 30});
  PlacePlayer({0, 0, -60});
  Frames(2);
  engine::GameObject* grenade = engine.Instantiate("_Weapons/Grenade");
  grenade->transform()->SetPosition({0, 0.3f, 2});
  auto* fuse = grenade->GetComponent<AbstractGrenade>();
  fuse->delay = 0.2f;
  fuse->OnReady();
  // Thrown with a zero vector so that it goes off near where it was placed. The 0.5 s that follow
  // outlast the fuse of 0.2 s.
  fuse->Throw({0, 0, 0});
  Seconds(0.5f);
  EXPECT_FALSE(enemy->IsAlive());
  EXPECT_FALSE(zombie->IsAlive());
  EXPECT_TRUE(far->IsAlive());
}

TEST_F(Soldiers, PatrolWalksTheRouteAndWaitsAtEachPoint) {
  engine::GameObject* a = engine.CreateGameObject("A");
  a->transform()->SetPosition({0, 0, 8});
  engine::GameObject* b = engine.CreateGameObject("B");
  b->transform()->SetPosition({8, 0, 8});
  engine.BeginConstruction();
  EnemyBehaviour* enemy = Soldier();
  enemy->PatrollingSettings.Waypoints = {{a->transform(), 1.0f}, {b->transform(), 0}};
  engine.EndConstruction();
  PlacePlayer({0, 0, -150});  // behind, out of view and silent
  auto* patrol = static_cast<EnemyStates::PatrolState*>(enemy->patrolState.get());
  // The index moves on at arrival and before the wait, so a value of 1 means the soldier has just
  // reached A and is standing there.
  const int toA = FramesUntil([&] { return patrol->destinationIndex == 1; }, 600);
  EXPECT_LT(toA, 600);
  EXPECT_LT(glm::distance(enemy->transform()->Position(), a->transform()->Position()), 1.25f);
  EXPECT_TRUE(enemy->Agent()->IsStopped());
  // The wait at A is 1 s: at 0.8 s the soldier still stands, and at 1.2 s it has to be walking.
  Seconds(0.8f);
  EXPECT_TRUE(enemy->Agent()->IsStopped());  // still waiting at A
  Seconds(0.4f);
  EXPECT_FALSE(enemy->Agent()->IsStopped());
  // After B, the last waypoint, the index returns to 0, so the route is a loop.
  FramesUntil([&] { return patrol->destinationIndex == 0; }, 600);
  EXPECT_LT(glm::distance(enemy->transform()->Position(), b->transform()->Position()), 1.25f);
  EXPECT_STREQ(StateName(*enemy), "Patrol");
}

}  // namespace
