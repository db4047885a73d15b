#include <gtest/gtest.h>

#include <memory>

#include "content/Registration.h"
#include "engine/ads/AdNetwork.h"
#include "engine/core/Engine.h"
#include "engine/net/Network.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/ads/AdsController.h"
#include "game/core/Events.h"
#include "game/mission/GameManager.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerWeapon.h"

using namespace Warden;
using engine::PreferenceStore;

namespace {

// The city scene as the game loads it, online, with the house-ad network filling every video.
struct RewardedVideo : ::testing::Test {
  std::unique_ptr<PreferenceStore> previous = PreferenceStore::SetCurrent(PreferenceStore::OpenInMemory());
  std::unique_ptr<engine::Engine> engine;
  GameManager* mission = nullptr;

  void SetUp() override {
    engine::Network::SetForcedOnline(true);
    engine = std::make_unique<engine::Engine>();
    content::SceneCatalog::RegisterAll(engine->Scenes());
    PreferenceStore::Current().SetInt("CurTheme", 0);
    PreferenceStore::Current().SetInt("CurLevel", 0);
    engine->Scenes().LoadScene(1);
    Seconds(3);  // the network starts and a video fills
    mission = engine->FindObjectOfType<GameManager>();
  }
  void TearDown() override {
    engine.reset();
    engine::Network::SetForcedOnline(false);
    PreferenceStore::SetCurrent(std::move(previous));
    for (const Corvid::IEvent* e : Corvid::Events::All()) EXPECT_EQ(e->SubscriberCount(), 0) << e->Name();
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine->Frame(1 / 60.0f);
  }
};

}  // namespace

TEST_F(RewardedVideo, TheMissionSceneOffersVideosAndPaysARefill) {
  ASSERT_NE(mission, nullptr);
  ASSERT_NE(AdsController::Instance.Get(), nullptr) << "the map scene places the ad gateway";
  ASSERT_TRUE(AdsController::IsRewardedAdLoaded());
  PlayerWeapon* weapon = PlayerBehaviour::instance->CurrentWeaponBehaviour();
  ASSERT_NE(weapon, nullptr);
  const int rounds = weapon->BulletsAmount + weapon->BulletsInMag;
  mission->AdAmmoRefillReq();
  Seconds(6);  // the video plays to its end
  EXPECT_EQ(AdsController::Instance->comesFrom, 3);
  EXPECT_EQ(weapon->BulletsAmount + weapon->BulletsInMag, rounds + weapon->MagCapacity) << "one magazine more";
}

TEST_F(RewardedVideo, ADoubleRewardPaysTheBonusOnce) {
  ASSERT_NE(mission, nullptr);
  mission->bonusScore = 125;
  PreferenceStore::Current().SetInt("totalCoins", 500);
  mission->DoubleRewardReq();
  Seconds(6);
  EXPECT_EQ(PreferenceStore::Current().GetInt("totalCoins"), 625);
  Seconds(3);
  EXPECT_EQ(PreferenceStore::Current().GetInt("totalCoins"), 625) << "no second payment without a video";
}
