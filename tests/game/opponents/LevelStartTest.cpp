// A player who arrives at a level's start and stands still is not shot (nor struck) in his
// first five seconds, on every level of every map: nobody has the start in view and in range.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Registration.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/Events.h"
#include "game/core/Subscriptions.h"
#include "game/player/EnemyBullet.h"
#include "game/player/PlayerBehaviour.h"
#include "tests/support/FrameSteps.h"

namespace {

int hits = 0;
std::string shooters;  // where the soldiers that hit stood
void OnBullet(Warden::EnemyBullet* bullet) {
  ++hits;
  if (bullet && bullet->MasterOfBullet) {
    const engine::Vector3 p = bullet->MasterOfBullet->Position();
    shooters += " (" + std::to_string(p.x) + ", " + std::to_string(p.z) + ")";
  }
}
void OnStrike(Warden::ZombieBehaviour*) { ++hits; }

}  // namespace

TEST(LevelStart, AStillPlayerIsNotHitInHisFirstFiveSeconds) {
  const char* maps[] = {"city", "desert", "dockyard", "snow"};
  auto previous = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
  Corvid::Subscriptions subscriptions;
  subscriptions.Add(Corvid::Events::PlayerBulletHit, &OnBullet);
  subscriptions.Add(Corvid::Events::PlayerZombieHit, &OnStrike);
  for (int theme = 0; theme < 4; ++theme) {
    for (int level = 0; level < 5; ++level) {
      SCOPED_TRACE(std::string(maps[theme]) + " level " + std::to_string(level + 1));
      engine::PreferenceStore::Current().SetInt("CurTheme", theme);
      engine::PreferenceStore::Current().SetInt("CurLevel", level);
      auto engine = std::make_unique<engine::Engine>();
      content::SceneCatalog::RegisterAll(engine->Scenes());
      engine->Scenes().LoadScene(theme + 1);
      hits = 0;
      shooters.clear();
      engine::test::StepFrames(*engine, 5 * 60, 1 / 60.0f);
      ASSERT_NE(Warden::PlayerBehaviour::instance.Get(), nullptr);
      EXPECT_EQ(hits, 0) << "shot from" << shooters;
      EXPECT_EQ(Warden::PlayerBehaviour::instance->hp, Warden::PlayerBehaviour::MaxHP);
    }
  }
  engine::PreferenceStore::SetCurrent(std::move(previous));
}
