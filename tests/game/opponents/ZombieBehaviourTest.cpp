/*
 * Puts zombies and a player into a small scene and checks which state distance, sight, sound,
 * damage and the player's death lead to, and when a strike lands. A test places the player, steps
 * frames so that the zombie can react, then reads its state by name or the player's hp. Tests that
 * measure the player's hp turn keepPlayerAlive off first. Events are counted in file-wide counters
 * that outlive a test, so a test that reads one zeroes it before subscribing.
 */
#include <string>

#include "content/prefabs/opponents/ZombieAnimator.h"
#include "engine/physics/CharacterController.h"
#include "game/opponents/ZombieDamagableHead.h"
#include "tests/game/opponents/OpponentScene.h"

using namespace Warden;
using Warden::test::OpponentScene;

namespace {

// The nav mesh is built here for the bare scene; a test that adds geometry has to build it again.
struct Zombies : OpponentScene {
  Zombies() { BuildNavMesh(); }
  // Compares addresses with the state objects held by this same zombie, so a state taken from
  // another zombie reads "other".
  static const char* StateName(const ZombieBehaviour& z) {
    const ZombieBehaviourState* s = z.currentState;
    if (s == z.idleState.get()) return "Idle";
    if (s == z.searchState.get()) return "Search";
    if (s == z.chaseState.get()) return "Chase";
    if (s == z.attackState.get()) return "Attack";
    if (s == z.deathState.get()) return "Death";
    if (s == z.playerDiedState.get()) return "PlayerDied";
    return "other";
  }
};

int zombieHeadshots = 0, zombieKills = 0, completions = 0;
void OnZombieHeadshot() { ++zombieHeadshots; }
void OnZombieKilled(ZombieBehaviour*) { ++zombieKills; }
void OnComplete() { ++completions; }

TEST_F(Zombies, StrikeAndChaseRadiiAreOneAndTwo) {
  struct Case {
    float distance;
    bool attacking;
    const char* expected;
  };
  // Between 1 and 2 units the answer depends on the current state: at 1.5 an idle zombie stays
  // idle while an attacking one goes on attacking. At 2.5 both chase.
  const Case cases[] = {{0.9f, false, "Attack"},
                        {1.5f, false, "Idle"},
                        {1.5f, true, "Attack"},
                        {2.5f, false, "Chase"},
                        {2.5f, true, "Chase"}};
  for (const Case& c : cases) {
    ZombieBehaviour* zombie = Zombie();
    PlacePlayer({0, 0, c.distance});
    Frames(1);
    // Forced after the first frame, so that the next one judges the distance from inside the
    // attack state.
    if (c.attacking) zombie->ChangeState(zombie->attackState.get());
    Frames(1);
    EXPECT_STREQ(StateName(*zombie), c.expected) << c.distance << (c.attacking ? " attacking" : " idle");
    // Removed at once, so the next case does not run with two zombies in the scene.
    engine.DestroyImmediate(zombie->gameObject());
  }
}

TEST_F(Zombies, HeardUnseenSearchesWithoutADistanceLimit) {
  Box("Wall", {0, 2, 5}, {8, 4, 0.5f});
  // The fixture's mesh was built before the wall existed, so it is built again with the wall in
  // it.
  BuildNavMesh();
  ZombieBehaviour* zombie = Zombie();
  // The player stands at 25, well outside this radius, so a search can come only from hearing the
  // shot.
  zombie->playerDetectionRadius = 10;
  PlacePlayer({0, 0, 25});
  player->IsFire = true;
  Frames(2);
  EXPECT_STREQ(StateName(*zombie), "Search");
}

TEST_F(Zombies, SeenBeyondTheDetectionRadiusIsNeitherChasedNorKept) {
  ZombieBehaviour* idle = Zombie();
  PlacePlayer({0, 0, 80});
  Frames(3);
  EXPECT_STREQ(StateName(*idle), "Idle");
  // Forced into a chase at 80, the zombie drops to Search, so the radius also ends a chase under
  // way.
  idle->ChangeState(idle->chaseState.get());
  Frames(1);
  EXPECT_STREQ(StateName(*idle), "Search");
  PlacePlayer({0, 0, 70});
  engine.DestroyImmediate(idle->gameObject());
  // A fresh zombie does chase at 70, which puts the default radius between 70 and 80.
  ZombieBehaviour* chaser = Zombie();
  Frames(2);
  EXPECT_STREQ(StateName(*chaser), "Chase");
}

TEST_F(Zombies, StrikeSphereHitsAheadButNotBehind) {
  ZombieBehaviour* zombie = Zombie();
  keepPlayerAlive = false;
  PlacePlayer({0, 0, 150});
  Frames(1);
  zombie->ChangeState(zombie->playerDiedState.get());  // stands still: only the strike is tested
  PlacePlayer({0, 0, 1.2f});
  Frames(1);
  zombie->OnAttack();
  EXPECT_FLOAT_EQ(player->hp, 100 - zombie->damage);
  // Same distance, other side: hp must still show a single strike's loss after the second
  // OnAttack.
  PlacePlayer({0, 0, -1.2f});
  Frames(1);
  zombie->OnAttack();
  EXPECT_FLOAT_EQ(player->hp, 100 - zombie->damage);
}

TEST_F(Zombies, TheAttackClipStrikesOncePerCycle) {
  ZombieBehaviour* zombie = Zombie();
  keepPlayerAlive = false;
  PlacePlayer({0, 0, 0.9f});
  Frames(2);
  ASSERT_STREQ(StateName(*zombie), "Attack");
  const float cycle = content::ZombieAnimator::AttackCycle;
  const float before = player->hp;
  Seconds(3 * cycle);
  // Adding 0.5 before the cast rounds to the nearest whole strike, so float error in hp cannot
  // lose one: a loss of 1.99 strikes gives 2.49 and counts as 2.
  const int strikes = static_cast<int>((before - player->hp) / zombie->damage + 0.5f);
  // The three cycles are measured from some point after the attack began, so a strike near either
  // end may fall outside them.
  EXPECT_GE(strikes, 2);
  EXPECT_LE(strikes, 3);
}

TEST_F(Zombies, HeadHitsDamageAndNotifyButAreNotCountedForTheMission) {
  zombieHeadshots = 0;
  subscriptions.Add(Corvid::Events::ZombieHeadshot, &OnZombieHeadshot);
  ZombieBehaviour* zombie = Zombie();
  PlacePlayer({0, 0, 150});
  Frames(1);
  auto* head = zombie->GetComponentInChildren<ZombieDamagableHead>(true);
  ASSERT_NE(head, nullptr);
  head->OnBulletHit(Bullet(10));
  // The body loses the bullet's damage times the head's multiplier, not the bare 10.
  EXPECT_FLOAT_EQ(zombie->hp, 100 - 10 * head->_damageMultiplier);
  EXPECT_EQ(zombieHeadshots, 1);
  EXPECT_EQ(GameManager::headShotCount, 0);
  EXPECT_STREQ(StateName(*zombie), "Idle");  // a hit does not make a zombie attack
}

TEST_F(Zombies, KillingTheLastZombieCountsNothingAndCompletesNothing) {
  zombieKills = completions = 0;
  subscriptions.Add(Corvid::Events::ZobmieKilled, &OnZombieKilled);
  subscriptions.Add(Corvid::Events::GameCompleteRequested, &OnComplete);
  ZombieBehaviour* zombie = Zombie();
  PlacePlayer({0, 0, 150});
  Frames(1);
  // 150 damage against 100 hp kills with one hit.
  zombie->OnBulletHit(Bullet(150), 1);
  EXPECT_FALSE(zombie->IsAlive());
  EXPECT_FALSE(zombie->GetComponent<engine::CharacterController>()->IsEnabled());
  EXPECT_EQ(zombieKills, 1);
  EXPECT_EQ(GameManager::enemyKillCount, 0);
  EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 1);
  // Leaves time for a delayed completion to arrive before the counter is read.
  Seconds(4);
  EXPECT_EQ(completions, 0);
}

TEST_F(Zombies, GrenadesVehiclesAndThePlayersDeath) {
  ZombieBehaviour* zombie = Zombie();
  ZombieBehaviour* other = Zombie({5, 0, 0});
  PlacePlayer({0, 0, 150});
  Frames(1);
  zombie->OnVehicleCollision();
  EXPECT_TRUE(zombie->IsAlive());
  // The handler gets a null grenade here, so it has to work without reading it.
  zombie->OnGrenadeHit(nullptr);
  EXPECT_FALSE(zombie->IsAlive());
  Corvid::Events::PlayerDied.Call();
  EXPECT_STREQ(StateName(*other), "PlayerDied");
  // The dead zombie gets both player events as well and must stay in Death, while the living one
  // goes to PlayerDied and back to Idle.
  EXPECT_STREQ(StateName(*zombie), "Death");
  Corvid::Events::PlayerRevived.Call();
  EXPECT_STREQ(StateName(*other), "Idle");
  EXPECT_STREQ(StateName(*zombie), "Death");
}

}  // namespace

// The strike comes about a second after the arms start to rise: a player who steps back within
// half a second of the attack starting is out of reach when it lands.
TEST_F(Zombies, APlayerWhoBacksAwayDuringTheWindUpIsNotStruck) {
  ZombieBehaviour* zombie = Zombie();
  keepPlayerAlive = false;
  PlacePlayer({0, 0, 0.9f});
  FramesUntil([&] { return std::string(StateName(*zombie)) == "Attack"; }, 10);
  ASSERT_STREQ(StateName(*zombie), "Attack");
  Seconds(0.5f);
  PlacePlayer({0, 0, 3});
  // 0.5 s and 0.6 s add up to 1.1 s after the attack was seen, just past the moment of the strike,
  // so full hp means that it missed.
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(player->hp, 100);
}
