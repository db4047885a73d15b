/*
 * Runs the ad controller through whole video cycles by stepping the engine's time, and checks
 * coins, label, banner and overlay. AdsScene builds the top bar and the controller on a fresh
 * engine with an in-memory store. Seconds lets the ad network start, fill a video and play it, so
 * the waits between calls are part of the tests. Coins are read from the stored total, which
 * starts at 0 for each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ads/AdNetwork.h"
#include "engine/ads/AdOverlay.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/net/Network.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsController.h"
#include "game/core/Events.h"
#include "game/menu/TopBarManager.h"
#include "tests/support/EventLeakCheck.h"
#include "tests/support/FrameSteps.h"

using namespace engine;
using Warden::AdsController;

namespace {

// A menu with a top bar and an ad controller on a network that fills every video.
struct AdsScene : ::testing::Test {
  // Swapped in before the engine is built, and put back after it is gone.
  std::unique_ptr<PreferenceStore> previous = PreferenceStore::SetCurrent(PreferenceStore::OpenInMemory());
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  AdsController* ads = nullptr;
  Warden::TopBarManager* topBar = nullptr;
  Text* label = nullptr;

  void SetUp() override {
    Network::SetForcedOnline(true);
    GameObject* bar = engine->CreateGameObject("TopBar", true);
    // Inactive while the label is assigned, so the bar first becomes active with it in place.
    bar->SetActive(false);
    topBar = bar->AddComponent<Warden::TopBarManager>();
    GameObject* labelObject = engine->CreateGameObject("Amount", true);
    label = labelObject->AddComponent<Text>();
    topBar->coinsAmountTopBarText = label;
    bar->SetActive(true);
    GameObject* controller = engine->CreateGameObject("AdsController");
    // Held back the same way, so the controller starts with its key and banner name set.
    controller->SetActive(false);
    ads = controller->AddComponent<AdsController>();
    ads->appKey = "test-key";
    ads->bannerPlacementId = "DefaultBanner";
    controller->SetActive(true);
  }
  void TearDown() override {
    engine.reset();
    // Both overrides are lifted, as some tests change from forced online to forced offline.
    Network::SetForcedOnline(false);
    Network::SetForcedOffline(false);
    PreferenceStore::SetCurrent(std::move(previous));
    Warden::test::ExpectNoSubscribersLeft();
  }
  void Seconds(float s) { engine::test::StepSeconds(*engine, s, 0.1f); }
  int Coins() { return PreferenceStore::Current().GetInt("totalCoins"); }
  AdNetwork& Network() { return engine->GetService<AdNetwork>(); }
};

}  // namespace

TEST_F(AdsScene, StartsTheNetworkAndPutsUpTheBanner) {
  LogCapture log;
  Seconds(0.5f);
  EXPECT_TRUE(Network().IsInitialized());
  EXPECT_TRUE(Network().HasConsent());
  ASSERT_NE(Network().Banner("DefaultBanner"), nullptr);
  EXPECT_TRUE(Network().Banner("DefaultBanner")->Visible);
  EXPECT_EQ(log.Count("isInitOnSuccess True"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << "a start that went well writes no error";
}

TEST_F(AdsScene, FreeCoinsLadderGrantsAndLabelsEachVideo) {
  struct Step {
    int coins;
    const char* label;
  };
  // Coins granted by each video and the label after it: 200, 300, 400, then back to 300 for the
  // fourth and fifth, 1500 in all.
  const Step ladder[] = {{200, "300"}, {300, "400"}, {400, "500"}, {300, "400"}, {300, "400"}};
  Seconds(3);  // initialised and a video ready
  int before = Coins();
  for (const Step& step : ladder) {
    ASSERT_TRUE(AdsController::IsRewardedAdLoaded());
    ads->ShowRewardedAd(1);
    Seconds(6);  // the video plays to its end
    // Compared with the total before this video, so each step checks its own grant.
    EXPECT_EQ(Coins() - before, step.coins);
    EXPECT_EQ(label->GetText(), step.label);
    before = Coins();
    Seconds(2.5f);  // the next video fills
  }
}

TEST_F(AdsScene, ClosedVideoGrantsNothingAndOfflineOffersNothing) {
  Seconds(3);
  ads->ShowRewardedAd(1);
  Seconds(1);
  Network().ClosePlayback();
  // Long enough for the reward to have come had the video gone on, and for another one to fill.
  Seconds(6);
  EXPECT_EQ(Coins(), 0);
  ASSERT_TRUE(AdsController::IsRewardedAdLoaded());
  Network::SetForcedOffline(true);
  EXPECT_FALSE(AdsController::IsRewardedAdLoaded());
  EXPECT_FALSE(AdsController::IsInterstitialAdLoaded());
  // Reset by hand, so that a 0 afterwards proves the call did not store its kind.
  ads->comesFrom = 0;
  ads->ShowRewardedAd(1);
  EXPECT_EQ(ads->comesFrom, 0) << "nothing ready offline: no video starts";
}

TEST_F(AdsScene, KindPersistsForALaterRewardWithoutARequest) {
  Seconds(3);
  ads->ShowRewardedAd(1);
  Seconds(6);
  EXPECT_EQ(Coins(), 200);
  Seconds(2.5f);
  Network().ShowRewardedVideo();  // a video the game did not ask for
  Seconds(6);
  // 200 from the first video and 300 from the second step of the ladder: kind 1 still applies.
  EXPECT_EQ(Coins(), 500) << "comesFrom is never cleared";
}

TEST_F(AdsScene, OfflineAtStartNeverStartsTheNetwork) {
  // SetUp has already built an engine while online; it is replaced by one that is offline from its
  // first frame.
  engine.reset();
  Network::SetForcedOnline(false);
  Network::SetForcedOffline(true);
  engine = std::make_unique<Engine>();
  GameObject* controller = engine->CreateGameObject("AdsController");
  controller->AddComponent<AdsController>()->appKey = "test-key";
  Seconds(3);
  EXPECT_FALSE(Network().IsInitialized());
  EXPECT_FALSE(AdsController::IsRewardedAdLoaded());
}

TEST_F(AdsScene, ASecondControllerLeavesTheFirstInCharge) {
  GameObject* second = engine->CreateGameObject("AdsController2");
  second->AddComponent<AdsController>();
  EXPECT_EQ(AdsController::Instance.Get(), ads);
  // Not being in charge does not keep the second controller's object out of the persistent scene.
  EXPECT_EQ(second->GetScene(), &engine->Scenes().PersistentScene());
}

TEST_F(AdsScene, OverlayShowsTheBannerAndAClosableVideo) {
  Seconds(3);
  auto* overlay = engine->FindObjectOfType<AdOverlay>();
  ASSERT_NE(overlay, nullptr);
  Transform* banner = overlay->transform()->Find("Banner");
  Transform* panel = overlay->transform()->Find("HouseAd");
  EXPECT_TRUE(banner->gameObject()->ActiveSelf());
  EXPECT_FALSE(panel->gameObject()->ActiveSelf());
  ads->ShowRewardedAd(1);
  Seconds(1);
  EXPECT_TRUE(panel->gameObject()->ActiveSelf());
  EXPECT_NE(panel->Find("Countdown")->GetComponentInChildren<Text>()->GetText().find("Reward in"), std::string::npos);
  // Closes through the overlay's own button instead of ClosePlayback.
  panel->Find("Close")->GetComponent<Button>()->Click();
  Seconds(0.2f);
  EXPECT_FALSE(panel->gameObject()->ActiveSelf());
  Seconds(6);
  EXPECT_EQ(Coins(), 0) << "a closed video earns nothing";
}
