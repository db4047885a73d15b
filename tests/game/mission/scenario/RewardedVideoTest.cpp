/*
 * Requests rewarded videos in a running mission and checks what they pay out. SetUp starts an
 * online session, loads a mission and keeps its GameManager. Each test then records or sets a
 * balance, makes one request, lets the session run past the video and compares the balance with
 * the expected sum.
 */
#include <gtest/gtest.h>

#include "engine/ads/AdNetwork.h"
#include "game/ads/AdsController.h"
#include "game/mission/GameManager.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerWeapon.h"
#include "tests/support/GameSession.h"

using namespace Warden;
using engine::PreferenceStore;

namespace {

// The city scene as the game loads it, online, with the house-ad network filling every video.
struct RewardedVideo : test::GameSession, ::testing::Test {
  GameManager* mission = nullptr;

  void SetUp() override {
    engine::Network::SetForcedOnline(true);
    Boot();
    LoadMission(0, 0);
    Seconds(3);  // the network starts and a video fills
    mission = engine->FindObjectOfType<GameManager>();
  }
};

}  // namespace

TEST_F(RewardedVideo, TheMissionSceneOffersVideosAndPaysARefill) {
  ASSERT_NE(mission, nullptr);
  ASSERT_NE(AdsController::Instance.Get(), nullptr) << "the map scene places the ad gateway";
  ASSERT_TRUE(AdsController::IsRewardedAdLoaded());
  PlayerWeapon* weapon = PlayerBehaviour::instance->CurrentWeaponBehaviour();
  ASSERT_NE(weapon, nullptr);
  // Both counts are summed, so rounds that move between them during the video do not disturb the
  // comparison.
  const int rounds = weapon->BulletsAmount + weapon->BulletsInMag;
  mission->AdAmmoRefillReq();
  Seconds(6);  // the video plays to its end
  EXPECT_EQ(AdsController::Instance->comesFrom, 3);
  EXPECT_EQ(weapon->BulletsAmount + weapon->BulletsInMag, rounds + weapon->MagCapacity) << "one magazine more";
}

TEST_F(RewardedVideo, ADoubleRewardPaysTheBonusOnce) {
  ASSERT_NE(mission, nullptr);
  mission->bonusScore = 125;
  // The stored total has to be set before the request: 500 plus the bonus of 125 gives the 625
  // expected twice below.
  PreferenceStore::Current().SetInt("totalCoins", 500);
  mission->DoubleRewardReq();
  Seconds(6);
  EXPECT_EQ(PreferenceStore::Current().GetInt("totalCoins"), 625);
  Seconds(3);
  EXPECT_EQ(PreferenceStore::Current().GetInt("totalCoins"), 625) << "no second payment without a video";
}
