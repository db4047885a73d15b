// How often each kind of soldier hits a player who stands, walks or runs from side to side, at
// three distances, with fixed seeds: a still player is hit but worn down over seconds, a moving
// one is rarely hit.
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/opponents/EnemyFireTuning.h"
#include "game/opponents/EnemyWeapon.h"
#include "game/player/EnemyBullet.h"
#include "tests/game/opponents/OpponentScene.h"

using namespace Warden;
using Warden::test::OpponentScene;

namespace {

int hits = 0;
void OnHit(EnemyBullet*) { ++hits; }

struct EnemyFire : OpponentScene {
  EnemyFire() {
    BuildNavMesh();
    hits = 0;
    subscriptions.Add(Corvid::Events::PlayerBulletHit, &OnHit);
  }
};

struct Motion {
  const char* name;
  float speed;             // metres per second, across the soldier's line of fire
  float minTurn, maxTurn;  // seconds between two changes of direction
};
constexpr Motion Still{"still", 0, 1, 1};
constexpr Motion Walking{"walking", 4, 0.4f, 1.2f};
constexpr Motion Running{"running", 7, 0.6f, 1.5f};

struct Rate {
  int shots = 0, hits = 0;
  float Share() const { return shots ? static_cast<float>(hits) / shots : 0; }
};

}  // namespace

TEST_F(EnemyFire, EachKindHitsAStillPlayerAndRarelyAMovingOne) {
  const char* kinds[] = {"_Enemies/Rifleman", "_Enemies/Strafer", "_Enemies/Ragdoll", "_Enemies/Gunner"};
  const float distances[] = {10, 20, 30};
  constexpr float Seconds = 15;
  for (const char* kind : kinds) {
    for (const float distance : distances) {
      for (const Motion& motion : {Still, Walking, Running}) {
        SCOPED_TRACE(std::string(kind) + " " + motion.name + " at " + std::to_string(distance));
        std::mt19937 random(7);
        std::uniform_real_distribution<float> turn(motion.minTurn, motion.maxTurn);
        PlacePlayer({0, 0, distance});
        EnemyBehaviour* enemy = Soldier({0, 0, 0}, kind);
        hits = 0;
        Rate rate;
        float x = 0, direction = 1, nextTurn = turn(random);
        std::set<const EnemyBullet*> flying;
        for (int frame = 0; frame < static_cast<int>(Seconds / Dt); ++frame) {
          if ((nextTurn -= Dt) <= 0 || std::abs(x) > 4) {
            direction = x > 4 ? -1 : x < -4 ? 1 : -direction;
            nextTurn = turn(random);
          }
          x += direction * motion.speed * Dt;
          PlacePlayer({x, 0, distance});
          Frames(1);
          // A bullet not flying in the frame before is a new shot.
          std::set<const EnemyBullet*> now;
          for (const EnemyBullet* b : engine.FindObjectsOfType<EnemyBullet>()) {
            now.insert(b);
            rate.shots += flying.count(b) ? 0 : 1;
          }
          flying = std::move(now);
        }
        engine.Destroy(enemy->gameObject());
        Frames(static_cast<int>(1.0f / Dt));  // the last bullets land
        rate.hits = hits;
        std::printf("%-20s %-8s %4.0f m: %3d of %3d shots hit (%3.0f %%)\n", kind, motion.name, distance, rate.hits,
                    rate.shots, 100 * rate.Share());
        ASSERT_GE(rate.shots, 10);
        if (motion.speed == 0) {
          EXPECT_GE(rate.Share(), 0.9f) << "no spread: a player standing in the open is hit";
          // Twenty hits take a player's 100: one soldier alone needs many seconds for that.
          EXPECT_GE(20 * Seconds / rate.hits, 7.0f) << "seconds for one soldier to down a still player";
        } else {
          EXPECT_LE(rate.Share(), motion.speed < 5 ? 0.35f : 0.2f) << "a moving player is rarely hit";
        }
      }
    }
  }
}

// A level's factors reach every soldier that starts while it is active; the freeze never
// outlasts the interval.
TEST_F(EnemyFire, ALevelScalesTheIntervalAndTheAimFreezeOfItsSoldiers) {
  engine::GameObject* tuningHolder = engine.CreateGameObject("Level1");
  auto* tuning = tuningHolder->AddComponent<EnemyFireTuning>();
  tuning->intervalScale = 2;
  tuning->aimFreezeScale = 10;
  PlacePlayer({0, 0, 200});
  EnemyBehaviour* tuned = Soldier({0, 0, 0});
  Frames(1);
  tuningHolder->SetActive(false);
  EnemyBehaviour* plain = Soldier({5, 0, 0});
  Frames(1);
  const float interval = plain->WeaponSettings.Weapon->ShootFrequency;
  EXPECT_FLOAT_EQ(tuned->WeaponSettings.Weapon->ShootFrequency, 2 * interval);
  EXPECT_FLOAT_EQ(tuned->WeaponSettings.TimeBeforeShot, 2 * interval);
  EXPECT_LT(plain->WeaponSettings.TimeBeforeShot, interval) << "an inactive level changes nobody";
}
