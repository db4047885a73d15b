/*
 * Drives the engine's ad network through simulated frames and compares the notifications it raises
 * with an expected journal. A fixture subscribes one owner object to the notifications, and each
 * handler appends a short word to a shared list, so a test checks content and order in one
 * comparison. Time moves only when a test steps the engine, which makes delays and countdowns
 * repeatable. Most tests first initialise and wait for fill, then show, close or cut the
 * connection. The last ones swap in a backend that reports from its own thread, and name one that
 * does not exist.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/net/Network.h"

using namespace engine;

namespace {

// Records every notification of the network, in order, through one owner.
class AdNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Forces the network online, so that the results don't depend on the connection of the machine
    // running the tests.
    Network::SetForcedOnline(true);
    _owner = _engine.CreateGameObject("Listener");
    Record(_ads.InitSucceeded, "init");
    _ads.InitFailed.Subscribe(_owner, [this](const std::string& m) { _events.push_back("initFailed:" + m); });
    _ads.RewardedVideoAvailabilityChanged.Subscribe(
        _owner, [this](bool a) { _events.push_back(a ? "available" : "unavailable"); });
    Record(_ads.RewardedVideoShown, "shown");
    Record(_ads.RewardedVideoStarted, "started");
    Record(_ads.RewardedVideoEnded, "ended");
    Record(_ads.RewardedVideoClosed, "closed");
    Record(_ads.RewardedVideoClicked, "clicked");
    _ads.RewardedVideoShowFailed.Subscribe(_owner, [this](const std::string&) { _events.push_back("showFailed"); });
    _ads.RewardEarned.Subscribe(_owner, [this](const std::string& scene) { _events.push_back("reward:" + scene); });
    Record(_ads.InterstitialShown, "iShown");
    Record(_ads.InterstitialClosed, "iClosed");
    _ads.InterstitialShowFailed.Subscribe(_owner, [this](const std::string&) { _events.push_back("iShowFailed"); });
  }
  void TearDown() override {
    // The forced states are set through static calls and outlive this test's engine. Both are
    // cleared here because some tests switch offline on, and it would otherwise leak into the next
    // test.
    Network::SetForcedOffline(false);
    Network::SetForcedOnline(false);
  }

  void Record(Notification<>& notification, std::string name) {
    // The name is captured by value, since the parameter is gone by the time the notification is
    // raised.
    notification.Subscribe(_owner, [this, name] { _events.push_back(name); });
  }
  void Run(float seconds) {
    // Steps whole frames of 0.1 s, so Run(1.5f) gives 15. The small margin keeps rounding in the
    // summed time from adding a frame at the end.
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) _engine.Frame(0.1f);
  }
  // Brings the network to the point where ads can be shown, waiting a few frames longer than the
  // ready delay. The journal is emptied last, so a test sees only what it causes itself. A failing
  // ASSERT leaves this helper but not the calling test.
  void InitAndFill() {
    _ads.Init("key");
    Run(_ads.Settings().ReadyDelaySeconds + 0.3f);
    ASSERT_TRUE(_ads.IsRewardedVideoAvailable());
    _events.clear();
  }

  // The engine must be declared before the reference below it, because members are initialised in
  // declaration order and the service is fetched from the engine.
  Engine _engine;
  AdNetwork& _ads = _engine.GetService<AdNetwork>();
  GameObject* _owner = nullptr;
  std::vector<std::string> _events;
};

}  // namespace

TEST_F(AdNetworkTest, InitialisationReportsInTheNextFrame) {
  LogCapture log;
  _ads.Init("");
  // Nothing is raised inside Init itself. The outcome arrives with the next frame, so a caller may
  // still subscribe after calling Init.
  EXPECT_TRUE(_events.empty());
  _engine.Frame(0.1f);
  const std::string failure = "ad network initialisation failed: the application key is empty";
  EXPECT_EQ(_events, std::vector<std::string>{"initFailed:" + failure});
  EXPECT_FALSE(_ads.IsInitialized());
  EXPECT_EQ(log.Count(failure), 1);

  _events.clear();
  // A failed attempt doesn't block a later one with a usable key.
  _ads.Init("key");
  _engine.Frame(0.1f);
  EXPECT_EQ(_events, std::vector<std::string>{"init"});
  EXPECT_TRUE(_ads.IsInitialized());
  // A repeated Init on a running network is expected to leave a log message.
  _ads.Init("key");
  EXPECT_TRUE(log.Contains("already initialised"));
}

TEST_F(AdNetworkTest, OfflineInitialisationFails) {
  // SetUp has already forced the network online, so the expected failure requires forced offline
  // to win.
  Network::SetForcedOffline(true);
  _ads.Init("key");
  _engine.Frame(0.1f);
  EXPECT_EQ(_events, std::vector<std::string>{"initFailed:ad network initialisation failed: the network is offline"});
}

TEST_F(AdNetworkTest, VideoBecomesReadyAfterTheDelayOnlyWithFill) {
  _ads.Init("key");
  Run(1.5f);
  EXPECT_FALSE(_ads.IsRewardedVideoAvailable());
  EXPECT_FALSE(_ads.IsInterstitialReady());
  // Nothing was ready after 1.5 s, but 2.5 s in total must be enough, so the default delay has to
  // lie between the two.
  Run(1.0f);
  EXPECT_TRUE(_ads.IsRewardedVideoAvailable());
  EXPECT_TRUE(_ads.IsInterstitialReady());
  EXPECT_EQ(_events, (std::vector<std::string>{"init", "available"}));

  // A second engine has its own ad network, to which the recorder is not subscribed. With fill
  // off, even 50 frames, or 5 s, must bring no ad.
  Engine other;
  AdNetwork& empty = other.GetService<AdNetwork>();
  empty.SetFill(false);
  empty.Init("key");
  for (int i = 0; i < 50; ++i) other.Frame(0.1f);
  EXPECT_FALSE(empty.IsRewardedVideoAvailable());
  EXPECT_FALSE(empty.IsInterstitialReady());
}

TEST_F(AdNetworkTest, CompletedVideoEarnsExactlyOneRewardAndRefills) {
  InitAndFill();
  _ads.ShowRewardedVideo();
  ASSERT_NE(_ads.Playback(), nullptr);
  EXPECT_EQ(_ads.Playback()->CountdownSeconds(), 5);
  EXPECT_FALSE(_ads.IsRewardedVideoAvailable());
  _ads.ClickPlayback();
  // The countdown began at 5, so after 4.2 s there is 0.8 s left, which shows as 1 because it
  // rounds up.
  Run(4.2f);
  ASSERT_NE(_ads.Playback(), nullptr);
  EXPECT_EQ(_ads.Playback()->CountdownSeconds(), 1);
  Run(2.0f);
  EXPECT_EQ(_ads.Playback(), nullptr);
  // The reward comes after the video has ended and before it closes, and it carries the name of
  // the default scene. The click is recorded but earns nothing by itself.
  EXPECT_EQ(_events, (std::vector<std::string>{"shown", "started", "unavailable", "clicked", "ended",
                                               "reward:DefaultRewardedVideo", "closed"}));
  _events.clear();
  // The next video loads without another call, and its arrival is the only event in this stretch.
  Run(2.5f);
  EXPECT_EQ(_events, std::vector<std::string>{"available"});
}

TEST_F(AdNetworkTest, ClosedVideoEarnsNothing) {
  InitAndFill();
  _ads.ShowRewardedVideo();
  Run(2.0f);
  // Closing after 2 s skips both the end and the reward. The 6 s that follow would outlast the
  // rest of the video, so a late reward would show up in the journal, and they also leave time for
  // the refill.
  _ads.ClosePlayback();
  Run(6.0f);
  EXPECT_EQ(_events, (std::vector<std::string>{"shown", "started", "unavailable", "closed", "available"}));
}

TEST_F(AdNetworkTest, NothingIsReadyWhileOfflineAndShowingThenFails) {
  InitAndFill();
  ASSERT_TRUE(_ads.IsInterstitialReady());
  Network::SetForcedOffline(true);
  // The queries turn false as soon as the connection is gone, before any frame has run. The
  // matching event comes later, after both failed shows.
  EXPECT_FALSE(_ads.IsRewardedVideoAvailable());
  EXPECT_FALSE(_ads.IsInterstitialReady());
  _ads.ShowRewardedVideo();
  _ads.ShowInterstitial();
  _engine.Frame(0.1f);
  EXPECT_EQ(_events, (std::vector<std::string>{"showFailed", "iShowFailed", "unavailable"}));
  EXPECT_EQ(_ads.Playback(), nullptr);
  // The loaded video survives the offline spell: it is available again at once, with no new delay.
  Network::SetForcedOffline(false);
  EXPECT_TRUE(_ads.IsRewardedVideoAvailable());
}

TEST_F(AdNetworkTest, InterstitialShowsAndCloses) {
  InitAndFill();
  _ads.ShowInterstitial();
  ASSERT_NE(_ads.Playback(), nullptr);
  EXPECT_EQ(_ads.Playback()->Kind, AdKind::Interstitial);
  _ads.ClosePlayback();
  EXPECT_FALSE(_ads.IsInterstitialReady());
  // The rewarded video also reports itself unavailable while an interstitial plays, although it
  // was not the ad shown.
  EXPECT_EQ(_events, (std::vector<std::string>{"iShown", "unavailable", "iClosed"}));
}

TEST_F(AdNetworkTest, BannerNeedsInitialisationAndSitsOnItsEdge) {
  LogCapture log;
  EXPECT_FALSE(_ads.LoadBanner("DefaultBanner", AdBannerSize::Standard, AdBannerPosition::Top));
  // Loading before initialisation returns false and logs why. Displaying a banner that was never
  // loaded only logs.
  EXPECT_EQ(log.Count("banner \"DefaultBanner\" not loaded: the network is not initialised"), 1);
  _ads.DisplayBanner("DefaultBanner");
  EXPECT_EQ(log.Count("banner \"DefaultBanner\" not displayed: it was not loaded"), 1);

  _ads.Init("key");
  _engine.Frame(0.1f);
  ASSERT_TRUE(_ads.LoadBanner("DefaultBanner", AdBannerSize::Standard, AdBannerPosition::Top));
  const AdBanner* banner = _ads.Banner("DefaultBanner");
  ASSERT_NE(banner, nullptr);
  // A loaded banner stays hidden until it is displayed.
  EXPECT_FALSE(banner->Visible);
  _ads.DisplayBanner("DefaultBanner");
  EXPECT_TRUE(banner->Visible);
  EXPECT_EQ(banner->Text, AdBanner::HouseText);
  Rect top = banner->ScreenRect({1280, 720});
  // The banner is centred, (1280 - 320) / 2 = 480, and y counts upwards from the bottom edge, so
  // the top position is 720 - 50 = 670.
  EXPECT_FLOAT_EQ(top.x, 480);
  EXPECT_FLOAT_EQ(top.y, 670);
  EXPECT_FLOAT_EQ(top.width, 320);
  EXPECT_FLOAT_EQ(top.height, 50);

  ASSERT_TRUE(_ads.LoadBanner("DefaultBanner", AdBannerSize::Leaderboard, AdBannerPosition::Bottom));
  // Loading under the same name replaces the banner instead of adding a second one.
  EXPECT_EQ(_ads.Banners().size(), 1u);
  Rect bottom = _ads.Banner("DefaultBanner")->ScreenRect({1280, 720});
  EXPECT_FLOAT_EQ(bottom.y, 0);
  EXPECT_FLOAT_EQ(bottom.width, 728);
}

TEST_F(AdNetworkTest, DebugLoggingWritesEvents) {
  LogCapture log;
  _ads.Init("key");
  _engine.Frame(0.1f);
  // Without debug logging a successful start writes nothing. Once it is switched on, the change of
  // consent is logged once.
  EXPECT_FALSE(log.Contains("initialised"));
  _ads.SetDebugLogging(true);
  _ads.SetConsent(true);
  EXPECT_TRUE(_ads.HasConsent());
  EXPECT_EQ(log.Count("consent for personalised ads: true"), 1);
}

TEST_F(AdNetworkTest, SubscribersWhoseOwnerIsGoneAreNotCalled) {
  GameObject* panel = _engine.CreateGameObject("Panel");
  int calls = 0;
  _ads.InitSucceeded.Subscribe(panel, [&calls] { ++calls; });
  // The subscription belongs to the panel and must end with it, while the fixture's own owner
  // still hears the event.
  _engine.DestroyImmediate(panel);
  _ads.Init("key");
  _engine.Frame(0.1f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(_events, std::vector<std::string>{"init"});
}

namespace {

// A backend whose SDK reports on a thread of its own, as real SDKs often do.
class ThreadedBackend : public AdBackend {
 public:
  explicit ThreadedBackend(AdNetwork& network) : _network(network) {}
  void Configure(const AdNetworkSettings&) override {}
  void SetConsent(bool) override {}
  void Init(const std::string&) override {
    // Joining the thread before Init returns makes the test repeatable: both reports have been
    // handed over by then, yet none may have reached a subscriber. Notify is the way in from a
    // foreign thread.
    std::thread([this] {
      _network.Notify(_network.InitSucceeded);
      _network.Notify(_network.RewardEarned, "from the SDK thread");
    }).join();
  }
  // The remaining members are the least the interface asks for, since the test only uses Init.
  bool IsInitialized() const override { return false; }
  bool LoadBanner(const std::string&, AdBannerSize, AdBannerPosition) override { return false; }
  void DisplayBanner(const std::string&) override {}
  void HideBanner(const std::string&) override {}
  bool IsRewardedVideoAvailable() const override { return false; }
  void ShowRewardedVideo() override {}
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial() override {}

 private:
  AdNetwork& _network;
};

}  // namespace

TEST_F(AdNetworkTest, ReportsFromABackendsOwnThreadArriveOnTheMainThreadInOrder) {
  // The name must be registered before Configure asks for it. The factory receives the network,
  // which the backend needs for its reports.
  AdNetwork::RegisterBackend("threaded", [](AdNetwork& n) { return std::make_unique<ThreadedBackend>(n); });
  AdNetworkSettings settings;
  settings.Backend = "threaded";
  _ads.Configure(settings);
  EXPECT_EQ(_ads.BackendName(), "threaded");
  _ads.Init("key");
  EXPECT_TRUE(_events.empty()) << "nothing is raised on the SDK's thread";
  _engine.Frame(0.1f);
  // One frame delivers both waiting reports, in the order the thread made them.
  EXPECT_EQ(_events, (std::vector<std::string>{"init", "reward:from the SDK thread"}));
}

TEST_F(AdNetworkTest, AnUnknownBackendIsAnErrorAndTheHouseServesOn) {
  LogCapture log;
  AdNetworkSettings settings;
  settings.Backend = "nosuchsdk";
  _ads.Configure(settings);
  EXPECT_EQ(_ads.BackendName(), AdNetwork::HouseBackend);
  EXPECT_EQ(log.Count("ad network backend \"nosuchsdk\" is not known; \"house\" stays in use"), 1);
  // Initialising and filling as usual shows that the house backend still works after the refused
  // change.
  InitAndFill();
}
