// A backend plugged in through the deployment file, as a real network's adapter would be: it
// receives every call of the ad gateway, and what it reports from its own thread reaches the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/net/Network.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsController.h"
#include "game/ads/DeploymentSettings.h"
#include "game/core/Events.h"
#include "game/menu/TopBarManager.h"
#include "tests/support/EventLeakCheck.h"

using namespace engine;
using Warden::AdsController;

namespace {

// Stands in for an ad network: it writes each command it is given into calls as text and answers
// the queries from values the test can set or that are fixed. Nothing follows by itself after Init
// or ShowRewardedVideo; the test sends the outcome through Network().Notify.
class RecordingBackend : public AdBackend {
 public:
  explicit RecordingBackend(AdNetwork& network) : _network(network) {}

  std::vector<std::string> calls;
  bool videoReady = true;

  /// Runs `report` on a thread of its own, as an SDK callback would.
  template <class Report>
  void FromSdkThread(Report report) {
    // Joining here means the report has been made when the call returns, so the test can tell what
    // the next frame does with it.
    std::thread(report).join();
  }
  AdNetwork& Network() { return _network; }

  void Configure(const AdNetworkSettings& s) override { calls.push_back("Configure " + s.AppKey); }
  void SetConsent(bool personalised) override {
    calls.push_back(personalised ? "SetConsent true" : "SetConsent false");
  }
  void Init(const std::string& appKey) override { calls.push_back("Init " + appKey); }
  bool IsInitialized() const override { return _initialized; }
  bool LoadBanner(const std::string& placement, AdBannerSize size, AdBannerPosition position) override {
    // Folds size and position into one word, so a banner of another size or place shows up as
    // "other" in calls.
    const bool standardTop = size == AdBannerSize::Standard && position == AdBannerPosition::Top;
    calls.push_back("LoadBanner " + placement + (standardTop ? " standard top" : " other"));
    return true;
  }
  void DisplayBanner(const std::string& placement) override { calls.push_back("DisplayBanner " + placement); }
  void HideBanner(const std::string& placement) override { calls.push_back("HideBanner " + placement); }
  bool IsRewardedVideoAvailable() const override { return videoReady; }
  void ShowRewardedVideo() override { calls.push_back("ShowRewardedVideo"); }
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }

  // Init leaves this alone; the test sets it before it reports success.
  bool _initialized = false;

 private:
  AdNetwork& _network;
};

// Points at the backend that the factory in SetUp made and handed over; cleared in TearDown once
// the engine is gone.
RecordingBackend* recording = nullptr;

// Runs the game's ad controller on RecordingBackend, chosen by name from a deployment text. The
// members are built in order: the in-memory store is current before the engine exists, and
// previous holds the store to put back.
struct PluggedBackend : ::testing::Test {
  std::unique_ptr<PreferenceStore> previous = PreferenceStore::SetCurrent(PreferenceStore::OpenInMemory());
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  AdsController* ads = nullptr;

  void SetUp() override {
    Network::SetForcedOnline(true);
    // Registered before Configure, which looks up the name "recording" and runs this factory.
    AdNetwork::RegisterBackend("recording", [](AdNetwork& network) {
      auto backend = std::make_unique<RecordingBackend>(network);
      recording = backend.get();
      return backend;
    });
    // Configured from the deployment text as the ads prefab configures it.
    std::optional<Warden::DeploymentSettings> deployment = Warden::DeploymentSettings::Parse(
        R"({"crossPromotion": {"currentgameID": "warden", "onlineStores": "googleplay", "isLandscapeOrientation": true},
            "adNetwork": {"backend": "recording", "appKey": "real-key", "bannerPlacementId": "MenuTop"}})",
        "deployment.json");
    ASSERT_TRUE(deployment.has_value());
    engine->GetService<AdNetwork>().Configure(deployment->AdNetwork);
    ASSERT_NE(recording, nullptr);

    GameObject* bar = engine->CreateGameObject("TopBar", true);
    // Kept inactive until its text field is set, so the component does not become active with the
    // field empty; the ad controller below is treated the same way.
    bar->SetActive(false);
    auto* topBar = bar->AddComponent<Warden::TopBarManager>();
    topBar->coinsAmountTopBarText = engine->CreateGameObject("Amount", true)->AddComponent<Text>();
    bar->SetActive(true);
    GameObject* controller = engine->CreateGameObject("AdsController");
    controller->SetActive(false);
    ads = controller->AddComponent<AdsController>();
    ads->appKey = deployment->AdNetwork.AppKey;
    ads->bannerPlacementId = deployment->AdNetwork.BannerPlacement;
    controller->SetActive(true);
    engine->Frame(1 / 60.0f);
  }
  void TearDown() override {
    // The engine goes first, while the in-memory store is still current; the subscriber check
    // comes last, when the game objects are gone.
    engine.reset();
    recording = nullptr;
    Network::SetForcedOnline(false);
    PreferenceStore::SetCurrent(std::move(previous));
    Warden::test::ExpectNoSubscribersLeft();
  }
  void Report(Notification<>& notification) {
    // The notification is raised on the other thread; its handlers run in a later Frame on the
    // test's thread.
    recording->FromSdkThread([&] { recording->Network().Notify(notification); });
  }
  float TimeScale() { return engine->GetTime().TimeScale(); }
  bool Silent() { return engine->GetService<AudioSystem>().Paused(); }
};

}  // namespace

TEST_F(PluggedBackend, ReceivesTheGatewaysCallsAndItsReportsReachTheGame) {
  AdNetwork& network = engine->GetService<AdNetwork>();
  EXPECT_EQ(network.BackendName(), "recording");
  // Configure comes from SetUp, the other two calls from the controller by the end of the first
  // frame.
  EXPECT_EQ(recording->calls, (std::vector<std::string>{"Configure real-key", "SetConsent true", "Init real-key"}));

  recording->calls.clear();
  recording->_initialized = true;
  Report(network.InitSucceeded);
  EXPECT_TRUE(recording->calls.empty()) << "reported on the SDK's thread, handled on the main thread";
  engine->Frame(1 / 60.0f);
  EXPECT_EQ(recording->calls, (std::vector<std::string>{"LoadBanner MenuTop standard top", "DisplayBanner MenuTop"}));

  EXPECT_TRUE(AdsController::IsRewardedAdLoaded());
  recording->videoReady = false;
  EXPECT_FALSE(AdsController::IsRewardedAdLoaded());
  recording->videoReady = true;
  recording->calls.clear();
  ads->ShowRewardedAd(1);
  EXPECT_EQ(recording->calls, std::vector<std::string>{"ShowRewardedVideo"});
  EXPECT_EQ(ads->comesFrom, 1);

  // The video plays: the game and its sound stand still, and come back as they were.
  engine->GetTime().SetTimeScale(0.5f);
  Report(network.RewardedVideoShown);
  engine->Frame(1 / 60.0f);
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_TRUE(Silent());
  // All three reports are waiting when the next frame starts; that one frame grants the coins and
  // gives time and sound back.
  recording->FromSdkThread([&] {
    network.Notify(network.RewardedVideoEnded);
    network.Notify(network.RewardEarned, "DefaultRewardedVideo");
    network.Notify(network.RewardedVideoClosed);
  });
  engine->Frame(1 / 60.0f);
  // A scale of 0.5 before the video tells a restored value from a plain reset to 1.
  EXPECT_EQ(TimeScale(), 0.5f);
  EXPECT_FALSE(Silent());
  EXPECT_EQ(PreferenceStore::Current().GetInt("totalCoins"), 200) << "the first free-coins video";
}

TEST_F(PluggedBackend, AVideoClosedEarlyGivesTheGameBackAndGrantsNothing) {
  AdNetwork& network = engine->GetService<AdNetwork>();
  ads->ShowRewardedAd(1);
  engine->GetService<AudioSystem>().SetPaused(true);  // already silent before the video: stays so
  Report(network.RewardedVideoShown);
  engine->Frame(1 / 60.0f);
  EXPECT_EQ(TimeScale(), 0);
  // Closed without RewardEarned, so time runs again but no coins come.
  Report(network.RewardedVideoClosed);
  engine->Frame(1 / 60.0f);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_TRUE(Silent());
  EXPECT_EQ(PreferenceStore::Current().GetInt("totalCoins"), 0);
}
