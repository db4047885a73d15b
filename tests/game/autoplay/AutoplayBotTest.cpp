#include <gtest/gtest.h>

#include <memory>

#include "content/Registration.h"
#include "engine/ads/AdNetwork.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshColliderGatherer.h"
#include "engine/net/Network.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/core/Events.h"
#include "game/mission/AmmoRefill.h"
#include "game/mission/GameManager.h"
#include "game/opponents/AmmoPack.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyGenerator.h"
#include "game/opponents/MedKit.h"
#include "game/opponents/WeaponPickUp.h"
#include "game/opponents/ZombieBehaviour.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerWeapon.h"
#include "tests/support/GameSession.h"

using namespace Warden;
using engine::PreferenceStore;
using engine::Vector3;

namespace {

// The city map at its first level on a fresh store, with opponents placed by the test on a
// mesh over the open ground, and the bot at the controls.
struct AutoplayMission : test::GameSession, ::testing::Test {
  AutoplayBot* bot = nullptr;

  /// `online` lets the house-ad network fill its videos.
  explicit AutoplayMission(bool online = false) {
    engine::Network::SetForcedOnline(online);
    Boot();
    Store().SetString("Weapon", "P90");  // bought and equipped, the pistol besides
    LoadMission(0, 0);
    Frames(1);
    Corvid::Events::SceneLoaded.Call();  // as the application manager does: the HUD shows
    ClearLevel();
    engine::GameObject* holder = engine->CreateGameObject("Autoplay");
    engine->DontDestroyOnLoad(holder);
    bot = holder->AddComponent<AutoplayBot>();
    bot->Map = "city";
    bot->Level = 1;
  }

  /// Takes out what the level file placed, so each test meets only the opponents it spawns.
  template <class T>
  void Remove() {
    for (T* c : engine->FindObjectsOfType<T>(true)) engine->DestroyImmediate(c->gameObject());
  }
  void ClearLevel() {
    Remove<EnemyGenerator>();
    Remove<EnemyBehaviour>();
    Remove<ZombieBehaviour>();
    Remove<AmmoPack>();
    Remove<MedKit>();
  }
  /// A mesh over the ground and the first level's cover, so paths have to go round it.
  void BuildMesh() {
    engine::GameObject* ground = engine->Find("Ground");
    engine::GameObject* level = engine->Find("Level0");
    ASSERT_TRUE(ground && level);
    engine::NavMeshGeometry geometry;
    engine::NavMeshColliderGatherer::Gather(*ground, geometry);
    engine::NavMeshColliderGatherer::Gather(*level, geometry);
    ASSERT_TRUE(ground->GetScene()->GetService<engine::NavMesh>().Rebuild(geometry));
  }
  template <class T>
  T* Spawn(const char* path, const Vector3& at) {
    const engine::Prefab* prefab = engine::PrefabRegistry::Find(path);
    EXPECT_NE(prefab, nullptr) << path;
    return engine->Instantiate(*prefab, at, engine::Mathf::Euler(0, 180, 0))->GetComponent<T>();
  }
  /// Every carried gun emptied, and the offer that follows the last dry shot.
  PlayerBehaviour* OutOfAmmunition() {
    PlayerBehaviour* player = PlayerBehaviour::GetInstance();
    for (const auto& slot : player->weaponSettings.AllWeapons)
      if (PlayerWeapon* carried = slot.Get()) carried->BulletsInMag = carried->BulletsAmount = 0;
    Corvid::Events::GameOutOfAmmo.Call();
    engine->Frame(1 / 60.0f);
    EXPECT_NE(engine->FindObjectOfType<AmmoRefill>(), nullptr) << "the offer is up";
    return player;
  }
  int Rounds(const PlayerBehaviour& player) const {
    const PlayerWeapon* weapon = player.CurrentWeaponBehaviour();
    return weapon ? weapon->BulletsInMag + weapon->BulletsAmount : 0;
  }
  /// Frames until the bot has printed its summary, at most `seconds` of 60 Hz frames.
  void PlayFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !bot->IsFinished(); ++i) engine->Frame(1 / 60.0f);
  }
};

}  // namespace

TEST_F(AutoplayMission, KillsEveryOpponentThroughTheInputAndIsPaidByTheRule) {
  BuildMesh();
  EnemyBehaviour* near = Spawn<EnemyBehaviour>("_Enemies/Rifleman", {12, 0, 15});
  EnemyBehaviour* far = Spawn<EnemyBehaviour>("_Enemies/Rifleman", {3, 0, 26});  // behind cover
  ZombieBehaviour* zombie = Spawn<ZombieBehaviour>("_Zombies/Zombie", {0, 0, 10});
  PlayFor(bot->TimeLimit + 20);

  ASSERT_TRUE(bot->IsFinished());
  EXPECT_EQ(bot->ExitStatus(), 0);
  EXPECT_FALSE(near->IsAlive());
  EXPECT_FALSE(far->IsAlive());
  EXPECT_FALSE(zombie->IsAlive());
  EXPECT_TRUE(GameManager::IsGameCompleted());
  EXPECT_EQ(PreferenceStore::Current().GetInt("CurLevel"), 1) << "the completion was booked";
  const MissionSummary& summary = *bot->Summary();
  EXPECT_EQ(summary.Kills, 2) << "soldiers count, the zombie does not";
  EXPECT_EQ(summary.Coins, 75 * summary.Kills + 100 * summary.Headshots);
  EXPECT_EQ(PreferenceStore::Current().GetInt("totalCoins"), summary.Coins);
}

TEST_F(AutoplayMission, GivesUpAsLostWhenTheTimeBoundPasses) {
  bot->TimeLimit = 2;
  Spawn<EnemyBehaviour>("_Enemies/Rifleman", {0, 0, 400});  // never reached: off the mesh-less map
  PlayFor(10);
  ASSERT_TRUE(bot->IsFinished());
  EXPECT_EQ(bot->ExitStatus(), 1);
  EXPECT_EQ(PreferenceStore::Current().GetInt("totalCoins"), 0);
}

TEST_F(AutoplayMission, WalksToAnAmmunitionPackWhenEveryRoundIsSpent) {
  BuildMesh();
  engine->Frame(1 / 60.0f);
  PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  for (const auto& slot : player->weaponSettings.AllWeapons)
    if (PlayerWeapon* carried = slot.Get()) carried->BulletsInMag = carried->BulletsAmount = 0;
  const Vector3 start = player->transform()->Position();
  Spawn<AmmoPack>("_Pickups/AmmoPack", start + Vector3(-6, 0, 8));
  PlayFor(10);
  EXPECT_TRUE(engine->FindObjectsOfType<AmmoPack>().empty()) << "the pack was taken";
  ASSERT_NE(player->CurrentWeaponBehaviour(), nullptr);
  EXPECT_GT(player->CurrentWeaponBehaviour()->BulletsInMag, 0) << "and the bot loaded a gun from it";
}

// The offer stops time: left open, the mission would stand still until the bot gave up.
TEST_F(AutoplayMission, ClosesTheOfferWithoutAVideoAndFetchesAGunLyingOnTheGround) {
  BuildMesh();
  engine->Frame(1 / 60.0f);
  PlayerBehaviour* player = OutOfAmmunition();
  WeaponPickUp* gun = Spawn<WeaponPickUp>("_Pickups/Weapons/MP5", player->transform()->Position() + Vector3(-6, 0, 8));
  ASSERT_NE(gun, nullptr);
  PlayFor(12);
  EXPECT_EQ(engine->FindObjectOfType<AmmoRefill>(), nullptr) << "the offer was closed";
  EXPECT_EQ(engine->GetTime().TimeScale(), 1);
  EXPECT_EQ(player->CurrentWeaponBehaviour(), gun->GetComponent<PlayerWeapon>()) << "the gun was picked up";
  EXPECT_GT(Rounds(*player), 0);
}

// The last dry shot raises the offer a second later, when the soldier may already be down: left
// open, it held the clock the defeat waits on and the run never ended.
TEST_F(AutoplayMission, EndsARunLostUnderAnOfferThatCameAfterTheDeath) {
  engine->Frame(1 / 60.0f);
  PlayerBehaviour::GetInstance()->DecreaseHP(1e6f);
  engine->Frame(1 / 60.0f);
  OutOfAmmunition();
  PlayFor(40);
  ASSERT_TRUE(bot->IsFinished());
  EXPECT_EQ(bot->ExitStatus(), 1);
}

struct AutoplayMissionOnline : AutoplayMission {
  AutoplayMissionOnline() : AutoplayMission(true) {}
};

TEST_F(AutoplayMissionOnline, TakesTheRefillVideoWhenTheOfferHasIt) {
  PlayFor(3);  // the network fills a video
  PlayerBehaviour* player = OutOfAmmunition();
  bool watched = false;
  for (int i = 0; i < 60 * 40 && Rounds(*player) == 0; ++i) {
    engine->Frame(1 / 60.0f);
    watched = watched || engine->GetService<engine::AdNetwork>().Playback();
  }
  EXPECT_TRUE(watched);
  EXPECT_GT(Rounds(*player), 0) << "the video paid a magazine";
  PlayFor(1);
  EXPECT_EQ(engine->GetTime().TimeScale(), 1);
}

// The pistol it starts with is the slowest gun carried: the bot draws the quickest-firing one
// that has rounds, and passes over one without.
TEST_F(AutoplayMission, DrawsTheQuickestFiringCarriedWeaponWithRounds) {
  engine->Frame(1 / 60.0f);
  PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  // Slots 0..8, the ones the digit keys reach.
  auto quickest = [&](const PlayerWeapon* except) {
    PlayerWeapon* best = nullptr;
    const auto& slots = player->weaponSettings.AllWeapons;
    for (size_t i = 0; i < 9 && i < slots.size(); ++i)
      if (PlayerWeapon* w = slots[i].Get(); w && w != except && (!best || w->ShootFrequency < best->ShootFrequency))
        best = w;
    return best;
  };
  PlayerWeapon* emptied = quickest(nullptr);
  ASSERT_NE(emptied, nullptr);
  emptied->BulletsInMag = emptied->BulletsAmount = 0;
  PlayerWeapon* wanted = quickest(emptied);
  ASSERT_NE(wanted, player->CurrentWeaponBehaviour()) << "the fixture must start on another gun";
  PlayFor(4);
  EXPECT_EQ(player->CurrentWeaponBehaviour(), wanted);
}
