/*
 * Runs the cross-promotion component against a real HTTP server on loopback, from the list request
 * through the pictures to the slots, the click and the disk cache. SelfAdsTest holds the server's
 * answers and a log of requested paths, shared with the server's threads under one mutex. A test
 * sets the answer, makes a SelfAds, then starts a loader, which sets off the fetch; after that it
 * must keep running frames, with RunUntil or Settle, for results to arrive. Calling StartLoader
 * again plays the part of the next scene, with new slots and the same component.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/net/Browser.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/SelfAds.h"
#include "game/ads/SelfAdsCache.h"
#include "game/ads/SelfAdsLoader.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestPictures.h"

using namespace Warden;
using engine::GameObject;
using engine::Ref;
namespace fs = std::filesystem;

namespace {

// A feed server on loopback: "/api/..." answers the list, "/pic/<name>" serves a small PNG.
class SelfAdsTest : public ::testing::Test {
 protected:
  // The routes are in place before Start, and the browser launcher is replaced so that a click is
  // recorded in _opened instead of opening a page.
  void SetUp() override {
    _server.Routes().Get(R"(/api/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
      Seen(request.path);
      // Taken after Seen, which locks the same mutex itself; one thread must not lock a std::mutex
      // twice.
      std::lock_guard lock(_mutex);
      // One entry for each list request, as "ETag|date"; a request without validators gives "|".
      _sentValidators.push_back(request.get_header_value("If-None-Match") + "|" +
                                request.get_header_value("If-Modified-Since"));
      if (!_eTag.empty()) {
        response.set_header("ETag", _eTag);
        response.set_header("Last-Modified", "Wed, 21 Oct 2026 07:28:00 GMT");
        // A matching validator is answered 304 with no body, whatever _status and _answer say; the
        // request has been logged by then.
        if (request.get_header_value("If-None-Match") == _eTag) {
          response.status = 304;
          return;
        }
      }
      response.status = _status;
      response.set_content(_answer, "application/json");
    });
    // Answers only once the test lets it, so a request can be held open.
    _server.Routes().Get(R"(/held/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
      // The wait is bounded, so a test that does not set _release cannot keep the server's thread
      // for good.
      auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!_release.load() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      // Logged after the wait, so Paths() shows a held request when it is answered, not when it
      // arrives.
      Seen(request.path);
      std::lock_guard lock(_mutex);
      response.set_content(_answer, "application/json");
    });
    _server.Routes().Get(R"(/pic/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
      Seen(request.path);
      // Each picture from this route is 4 by 2 pixels in one colour; the tests look for that size
      // and colour in the texture.
      response.set_content(nettest::SolidPng(4, 2, 0x204060ffu), "image/png");
    });
    _server.Routes().Get("/bmp", [this](const httplib::Request& request, httplib::Response& response) {
      Seen(request.path);
      // Starts like a BMP and is 62 bytes long, so it arrives with status 200 and yet gives no
      // usable picture.
      response.set_content("BM" + std::string(60, '\0'), "image/bmp");
    });
    _server.AddSlowRoute("/slow/G/play-store", std::chrono::seconds(6), "{}");
    _server.Start();
    _previousLauncher = engine::Browser::SetLauncher([this](const std::vector<std::string>& argv, std::string&) {
      _opened.push_back(argv);
      return true;
    });
  }
  void TearDown() override {
    // Frees a handler still waiting in the held route before the fixture's members are destroyed.
    _release.store(true);
    engine::Browser::SetLauncher(_previousLauncher);
    fs::remove_all(_cacheDir);
  }

  nlohmann::json Game(const std::string& name) {
    // The path of each picture names game, kind and orientation, so Paths() tells which picture
    // was chosen.
    return {{"game_name", name},
            {"google_link", "https://example.test/" + name},
            {"logo_landscape", _server.Url("/pic/" + name + "-logo-landscape")},
            {"logo_potrait", _server.Url("/pic/" + name + "-logo-portrait")},
            {"feature_landscape", _server.Url("/pic/" + name + "-feature-landscape")},
            {"feature_potrait", _server.Url("/pic/" + name + "-feature-portrait")},
            {"rating", 5}};
  }
  void Answer(const std::vector<nlohmann::json>& games) {
    AnswerText(nlohmann::json{{"response", "ok"}, {"games", games}}.dump());
  }
  void AnswerText(std::string text, int status = 200) {
    std::lock_guard lock(_mutex);
    _answer = std::move(text);
    _status = status;
  }
  // From now on the list carries this ETag and is answered 304 when it comes back.
  void UseETag(std::string eTag) {
    std::lock_guard lock(_mutex);
    _eTag = std::move(eTag);
  }
  std::vector<std::string> SentValidators() {
    std::lock_guard lock(_mutex);
    return _sentValidators;
  }
  std::vector<std::string> Paths() {
    std::lock_guard lock(_mutex);
    return _paths;
  }
  void ClearPaths() {
    std::lock_guard lock(_mutex);
    _paths.clear();
  }

  SelfAds* MakeSelfAds(store onlineStore = store::amazonstore, bool landscape = false, int index = 0) {
    auto* ads = _engine.CreateGameObject("SelfAds")->AddComponent<SelfAds>();
    ads->Settings.url = _server.Url("/api/");
    ads->Settings.currentgameID = "G";
    ads->Settings.onlineStores = onlineStore;
    ads->Settings.isLandscapeOrientation = landscape;
    ads->Settings.index = index;
    return ads;
  }
  GameObject* MakeSlot(const std::string& name) {
    GameObject* slot = _engine.CreateGameObject(name, true);
    // A slot needs an Image for the picture and a Button for the click; one without them is
    // reported and left alone.
    slot->AddComponent<engine::Image>();
    slot->AddComponent<engine::Button>();
    return slot;
  }
  static const engine::Sprite& SpriteOf(GameObject* slot) { return slot->GetComponent<engine::Image>()->GetSprite(); }
  // A scene's loader with one banner slot and a full-page slot, started by one frame.
  void StartLoader() {
    // _banner and _fullscreen point at the newest slots after each call; slots from an earlier
    // loader stay in the engine.
    auto* loader = _engine.CreateGameObject("SelfAdsLoader")->AddComponent<SelfAdsLoader>();
    _banner = MakeSlot("Banner");
    _fullscreen = MakeSlot("Fullscreen");
    loader->banner = {Ref<GameObject>(_banner)};
    loader->fullscreen = _fullscreen;
    _engine.Frame(1.0f / 60);
  }
  // Runs frames, with real time passing, until `done` holds or a generous bound passes.
  bool RunUntil(const std::function<bool()>& done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
      _engine.Frame(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Asked once more, so a condition met by the last frame before the deadline still counts.
    return done();
  }
  // Gives a fetch that should have ended the chance to do more.
  void Settle() {
    for (int i = 0; i < 30; ++i) {
      _engine.Frame(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  // A first run that shows the feed and keeps it in the cache; the component is gone after it.
  void KeepAFeed() {
    Answer({Game("first")});
    SelfAds* ads = MakeSelfAds();
    ads->cacheFolder = _cacheDir;
    StartLoader();
    ASSERT_TRUE(RunUntil([ads] { return ads->interstialLoaded; }));
    // Showing the pictures does not prove that the cache is on disk, so the index file is awaited
    // separately.
    ASSERT_TRUE(RunUntil([this] { return fs::exists(_cacheDir / "index"); }));
    Settle();
    // Destroyed so that the component of the next run becomes the one in charge.
    _engine.DestroyImmediate(ads->gameObject());
    ClearPaths();
  }
  SelfAds* MakeCachedSelfAds() {
    SelfAds* ads = MakeSelfAds();
    ads->cacheFolder = _cacheDir;
    return ads;
  }

  nettest::OnlineScope _online;
  nettest::LoopbackServer _server;
  // The process id keeps test processes that run side by side out of each other's folder.
  fs::path _cacheDir = fs::temp_directory_path() / ("warden-promo-" + std::to_string(::getpid()));
  // Atomic because the held route polls it on a server thread without taking _mutex.
  std::atomic<bool> _release{false};
  engine::Engine _engine;  // after the server, so its downloads end first
  GameObject* _banner = nullptr;
  GameObject* _fullscreen = nullptr;
  std::vector<std::vector<std::string>> _opened;

 private:
  void Seen(const std::string& path) {
    std::lock_guard lock(_mutex);
    _paths.push_back(path);
  }

  // Guards the five fields from _answer to _paths, which server threads and the test both use.
  std::mutex _mutex;
  std::string _answer;
  int _status = 200;
  std::string _eTag;
  std::vector<std::string> _sentValidators;
  std::vector<std::string> _paths;
  engine::Browser::Launcher _previousLauncher;
};

}  // namespace

TEST(Store, KeysFollowTheServerCatalogue) {
  struct Case {
    store value;
    const char* key;
  } cases[] = {
      {store::googleplay, "play-store"},
      {store::applestore, "lumen-distribution-portal"},
      {store::huaweistore, "huawei-store"},
      {store::oppostore, "oppo-store"},
      {store::mistore, "mi-store"},
      {store::amazonstore, "amazon-store"},
      {store::samsungstore, "samsung-store"},
      {store::lumenDistributionPortal, "lumen-distribution-portal"},
      {static_cast<store>(42), "lumen-distribution-portal"},
  };
  // applestore and the unknown value 42 share the key of lumenDistributionPortal.
  for (const Case& c : cases) EXPECT_EQ(StoreKey(c.value), c.key) << static_cast<int>(c.value);
  EXPECT_EQ(StoreFromName("amazonstore"), store::amazonstore);
  EXPECT_EQ(StoreFromName("Amazonstore"), std::nullopt);
}

TEST_F(SelfAdsTest, RequestsBaseAddressThenIdentifierThenStoreKey) {
  engine::LogCapture log;
  Answer({});
  MakeSelfAds(store::amazonstore);
  StartLoader();
  // The request is logged on a server thread, so the test waits for it instead of expecting it
  // after one frame.
  ASSERT_TRUE(RunUntil([this] { return !Paths().empty(); }));
  EXPECT_EQ(Paths().front(), "/api/G/amazon-store");
  EXPECT_EQ(log.Count("net check"), 1);
  // Counted once although the full address below contains it, so Count compares whole messages.
  EXPECT_EQ(log.Count(_server.Url("/api/")), 1);
  EXPECT_EQ(log.Count(_server.Url("/api/G/amazon-store")), 1);
}

TEST_F(SelfAdsTest, PreparesThePicturesOfTheChosenGameForItsOrientation) {
  struct Case {
    bool landscape;
    int index;
    std::vector<std::string> pictures;
  } cases[] = {
      {false, 0, {"/pic/first-logo-portrait", "/pic/first-feature-portrait"}},
      {true, 1, {"/pic/second-logo-landscape", "/pic/second-feature-landscape"}},
  };
  // The first game is shown in portrait and the second in landscape, so a mix-up of index or
  // orientation requests a wrong path.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.landscape);
    engine::LogCapture log;
    ClearPaths();
    Answer({Game("first"), Game("second")});
    SelfAds* ads = MakeSelfAds(store::googleplay, c.landscape, c.index);
    StartLoader();
    EXPECT_FALSE(_banner->ActiveSelf()) << "banner slots are hidden while the feed loads";
    ASSERT_TRUE(RunUntil([ads] { return ads->interstialLoaded; }));
    EXPECT_TRUE(ads->bannerLoaded);
    EXPECT_TRUE(_banner->ActiveSelf()) << "the banner shows once it is ready";
    EXPECT_EQ(SpriteOf(_banner), ads->bannerSprite);
    EXPECT_TRUE(ads->isBannerLoadingStarted);
    // The order is fixed: the list, then the logo for the banner, then the feature picture for the
    // full page.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/api/G/play-store", c.pictures[0], c.pictures[1]}));
    EXPECT_EQ(log.Count("in landscape ort"), c.landscape ? 1 : 0);

    const engine::Sprite& picture = ads->InterstialSprite;
    EXPECT_EQ(picture.Texture, SelfAds::InterstitialTextureName);
    EXPECT_EQ(ads->bannerSprite.Texture, SelfAds::BannerTextureName);
    EXPECT_EQ(picture.Region.x, 0);
    EXPECT_EQ(picture.Region.y, 0);
    EXPECT_EQ(picture.Region.width, 4);
    EXPECT_EQ(picture.Region.height, 2);
    auto texture = _engine.GetService<engine::TextureLibrary>().Find(picture.Texture);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 4);
    // Third byte of the first pixel, 0x60 in the 0x204060ff the server paints with.
    EXPECT_EQ(texture->Pixels().Pixels[2], 0x60);
    _engine.DestroyImmediate(ads->gameObject());
  }
}

TEST_F(SelfAdsTest, EmptyGamesListLeavesFlagsUnsetAndIsNotFetchedAgain) {
  Answer({});
  SelfAds* ads = MakeSelfAds();
  StartLoader();
  Settle();
  // A second scene: an empty list counts as received, so this loader sends no request.
  StartLoader();
  Settle();
  EXPECT_FALSE(ads->bannerLoaded);
  EXPECT_FALSE(ads->interstialLoaded);
  ASSERT_TRUE(ads->player.has_value());
  EXPECT_TRUE(ads->player->games.empty());
  EXPECT_EQ(Paths(), std::vector<std::string>{"/api/G/amazon-store"});
}

TEST_F(SelfAdsTest, FailedFetchesAreSilentAndRetriedOnlyBeforeAListArrived) {
  struct Case {
    const char* name;
    std::string body;
    int status;
    int index;
    bool retried;
  } cases[] = {
      {"server error", "{}", 500, 0, true},
      {"not json", "<html>busy</html>", 200, 0, true},
      {"too deep", std::string(40, '[') + std::string(40, ']'), 200, 0, true},
      {"oversized", std::string(SelfAds::MaxListBytes + 1, ' '), 200, 0, true},
      {"index beyond the list", "", 200, 1, false},
  };
  // The first four cases leave no list behind, so the second loader asks again and two paths are
  // logged. An index past the end comes with a valid list, which is kept, so one path is logged.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    ClearPaths();
    // The empty body marks the case that gets a valid list with one game, where index 1 is out of
    // range.
    if (c.body.empty())
      Answer({Game("only")});
    else
      AnswerText(c.body, c.status);
    SelfAds* ads = MakeSelfAds(store::amazonstore, false, c.index);
    StartLoader();
    Settle();
    StartLoader();
    Settle();
    EXPECT_FALSE(ads->bannerLoaded);
    EXPECT_FALSE(ads->interstialLoaded);
    EXPECT_FALSE(ads->isBannerLoadingStarted);
    EXPECT_EQ(Paths().size(), c.retried ? 2u : 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    _engine.DestroyImmediate(ads->gameObject());
  }
}

TEST_F(SelfAdsTest, NoNetworkSendsNothingAndTheNextLoaderTriesAgain) {
  Answer({Game("first")});
  SelfAds* ads = MakeSelfAds();
  {
    engine::LogCapture log;
    nettest::OfflineScope offline;
    StartLoader();
    EXPECT_EQ(log.Count("net check"), 0);
  }
  EXPECT_TRUE(Paths().empty());
  StartLoader();
  ASSERT_TRUE(RunUntil([ads] { return ads->interstialLoaded; }));
  EXPECT_EQ(Paths().front(), "/api/G/amazon-store");
}

TEST_F(SelfAdsTest, FramesRunOnWhileTheListIsAwaitedAndTheTimeOutStillEndsIt) {
  engine::LogCapture log;
  Answer({Game("first")});
  SelfAds* ads = MakeSelfAds(store::googleplay);
  ads->Settings.url = _server.Url("/held/");
  StartLoader();
  int frames = 0;
  // Half a second more than the 5000 ms time-out, so the time-out falls inside the loop.
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(5500);
  while (std::chrono::steady_clock::now() < until) {
    _engine.Frame(1.0f / 60);
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // With 5 ms sleeps the loop can make about 1100 frames at most; a frame that blocked until the
  // time-out would leave far fewer than 200.
  EXPECT_GT(frames, 200) << "a frame waited for the server";
  EXPECT_EQ(log.Count("cross-promotion list not received: GET " + _server.Url("/held/G/play-store") +
                      " timed out after 5000 ms"),
            1);
  // No list has arrived, which is what lets the next loader ask again.
  EXPECT_FALSE(ads->player.has_value());

  _release.store(true);  // the next scene's loader tries again and the server answers
  StartLoader();
  EXPECT_TRUE(RunUntil([ads] { return ads->interstialLoaded; }));
}

TEST_F(SelfAdsTest, BaseAddressOutsideHttpIsAConfigurationError) {
  engine::LogCapture log;
  SelfAds* ads = MakeSelfAds();
  ads->Settings.url = "ftp://127.0.0.1/api/";
  StartLoader();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("scheme \"ftp\" is not http or https"));
  EXPECT_EQ(_server.Requests(), 0);
}

TEST_F(SelfAdsTest, FailedBannerStillFetchesTheFullPage) {
  nlohmann::json game = Game("first");
  // The portrait logo is the banner's picture here, so the banner fails while the list and the
  // feature picture are fine.
  game["logo_potrait"] = _server.Url("/bmp");
  Answer({game});
  SelfAds* ads = MakeSelfAds();
  StartLoader();
  ASSERT_TRUE(RunUntil([ads] { return ads->interstialLoaded; }));
  EXPECT_FALSE(ads->bannerLoaded);
  EXPECT_FALSE(ads->bannerSprite.IsValid());
  // A failed picture leaves no texture under the banner's name either.
  EXPECT_EQ(_engine.GetService<engine::TextureLibrary>().Find(SelfAds::BannerTextureName), nullptr);
  EXPECT_EQ(Paths().back(), "/pic/first-feature-portrait");
}

TEST_F(SelfAdsTest, TapOnExitPanelOpensTheFeaturePageAndHidesTheSlots) {
  Answer({Game("first")});
  SelfAds* ads = MakeSelfAds(store::amazonstore);
  StartLoader();
  ASSERT_TRUE(RunUntil([ads] { return ads->interstialLoaded; }));
  EXPECT_EQ(SpriteOf(_fullscreen), ads->InterstialSprite) << "prepared as soon as it arrives";
  _banner->GetComponent<engine::Button>()->Click();
  ASSERT_EQ(_opened.size(), 1u);
  // The link is built from google_link, "/feature/" and the store key.
  EXPECT_EQ(_opened[0], (std::vector<std::string>{"xdg-open", "https://example.test/first/feature/amazon-store"}));
  EXPECT_TRUE(_banner->ActiveSelf()) << "the banner stays";
  _opened.clear();

  GameObject* exitPanel = MakeSlot("ExitPanel");
  ads->exitPanelInterstitialAd = exitPanel;
  // A new loader makes new slots, so _fullscreen below is not the one from the first scene. The
  // exit panel is set on the component beforehand so that this loader fills it.
  StartLoader();
  EXPECT_EQ(SpriteOf(_fullscreen), ads->InterstialSprite);
  EXPECT_EQ(SpriteOf(exitPanel), ads->InterstialSprite);
  EXPECT_TRUE(_fullscreen->ActiveSelf()) << "visibility belongs to the scene";

  exitPanel->GetComponent<engine::Button>()->Click();
  ASSERT_EQ(_opened.size(), 1u);
  EXPECT_EQ(_opened[0], (std::vector<std::string>{"xdg-open", "https://example.test/first/feature/amazon-store"}));
  EXPECT_FALSE(exitPanel->ActiveSelf());
  // A click on the exit panel hides the full-page slot as well, unlike the click on the banner,
  // which left the banner up.
  EXPECT_FALSE(_fullscreen->ActiveSelf());
}

TEST_F(SelfAdsTest, ClickThroughOutsideHttpIsLoggedAndNotOpened) {
  nlohmann::json game = Game("first");
  game["google_link"] = "javascript:alert(1)//";
  Answer({game});
  SelfAds* ads = MakeSelfAds();
  StartLoader();
  ASSERT_TRUE(RunUntil([ads] { return ads->interstialLoaded; }));
  StartLoader();
  engine::LogCapture log;
  _fullscreen->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(_opened.empty());
  EXPECT_TRUE(log.Contains("scheme \"javascript\" is not http or https"));
  // The slot is hidden even though no page was opened.
  EXPECT_FALSE(_fullscreen->ActiveSelf());
}

TEST_F(SelfAdsTest, OnlyTheFirstComponentIsInCharge) {
  SelfAds* first = MakeSelfAds();
  SelfAds* second = MakeSelfAds();
  EXPECT_EQ(SelfAds::instance.Get(), first);
  EXPECT_NE(first->gameObject()->GetScene(), second->gameObject()->GetScene()) << "only the first survives loads";
  _engine.DestroyImmediate(first->gameObject());
  // The second component does not move up when the first is destroyed.
  EXPECT_EQ(SelfAds::instance.Get(), nullptr);
}

TEST_F(SelfAdsTest, SlotWithoutImageOrButtonIsNamedAndLeftAlone) {
  Answer({Game("first")});
  SelfAds* ads = MakeSelfAds();
  StartLoader();
  ASSERT_TRUE(RunUntil([ads] { return ads->interstialLoaded; }));
  engine::LogCapture log;
  ads->exitPanelInterstitialAd = _engine.CreateGameObject("BareExitPanel", true);
  StartLoader();
  EXPECT_EQ(log.Count("cross-promotion slot \"BareExitPanel\" needs an Image and a Button"), 1);
  EXPECT_EQ(SpriteOf(_fullscreen), ads->InterstialSprite);
}

TEST_F(SelfAdsTest, ARestartWithoutTheServerShowsTheKeptFeed) {
  struct Case {
    const char* name;
    bool offline;
    int status;
  } cases[] = {{"offline", true, 200}, {"server failing", false, 500}};
  // Called once for both cases: the first run must leave the cache intact for the second.
  KeepAFeed();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    // In the offline case this answer is not requested; in the other, status 500 makes the list
    // fetch fail.
    AnswerText("{}", c.status);
    std::optional<nettest::OfflineScope> offline;
    if (c.offline) offline.emplace();
    SelfAds* ads = MakeCachedSelfAds();
    StartLoader();
    ASSERT_TRUE(RunUntil([ads] { return ads->interstialLoaded && ads->bannerLoaded; }));
    Settle();
    EXPECT_TRUE(_banner->ActiveSelf());
    EXPECT_EQ(SpriteOf(_banner), ads->bannerSprite);
    EXPECT_EQ(SpriteOf(_fullscreen), ads->InterstialSprite);
    EXPECT_EQ(ads->InterstialSprite.Region.width, 4);
    EXPECT_TRUE(log.Contains("cross-promotion feed shown from the cache"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // No path may begin with /pic/, so the pictures came from the cache. The list request itself
    // is allowed.
    for (const std::string& path : Paths()) EXPECT_EQ(path.rfind("/pic/", 0), std::string::npos) << path;
    _fullscreen->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(_opened.back().back(), "https://example.test/first/feature/amazon-store") << "the kept list's link";
    _engine.DestroyImmediate(ads->gameObject());
  }
}

TEST_F(SelfAdsTest, TheKeptListIsAskedForWithItsValidatorsAndAnUnchangedOneIsNotFetchedAgain) {
  // Set before the feed is kept, so that the validators are stored with it.
  UseETag("\"v1\"");
  KeepAFeed();
  SelfAds* ads = MakeCachedSelfAds();
  StartLoader();
  ASSERT_TRUE(RunUntil([ads] { return ads->isBannerLoadingStarted; }));
  Settle();
  // The last entry belongs to this run; the entry of the first run is still in the list.
  EXPECT_EQ(SentValidators().back(), "\"v1\"|Wed, 21 Oct 2026 07:28:00 GMT");
  EXPECT_EQ(Paths(), std::vector<std::string>{"/api/G/amazon-store"}) << "304: the kept pictures stand";
  EXPECT_TRUE(ads->bannerLoaded);
  EXPECT_TRUE(ads->interstialLoaded);

  // A changed list replaces the kept one, and its pictures are fetched.
  _engine.DestroyImmediate(ads->gameObject());
  UseETag("\"v2\"");
  Answer({Game("second")});
  ads = MakeCachedSelfAds();
  StartLoader();
  ASSERT_TRUE(RunUntil([this] { return Paths().size() == 3; }));
  // The name is checked too, because the loaded flag alone does not tell the new list from the
  // kept one.
  ASSERT_TRUE(RunUntil([ads] { return ads->interstialLoaded && ads->player->games[0].game_name == "second"; }));
  Settle();
  std::string damage;
  // Read back from disk with a separate SelfAdsCache, so this checks what was written, not what
  // the component holds.
  std::optional<SelfAdsCacheEntry> kept = SelfAdsCache(_cacheDir).Load(damage);
  ASSERT_TRUE(kept.has_value()) << damage;
  EXPECT_EQ(kept->ETag, "\"v2\"");
  EXPECT_EQ(kept->Feature->Address, _server.Url("/pic/second-feature-portrait"));
}

TEST_F(SelfAdsTest, ADamagedCacheIsDiscardedWithAMessageAndNeverShown) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
    const char* message;
  } cases[] = {
      {"cut list", [](const fs::path& d) { fs::resize_file(d / "list.json", fs::file_size(d / "list.json") / 2); },
       "\"list.json\" does not match its index"},
      {"scribbled banner",
       [](const fs::path& d) {
         // Opened for reading and writing, so the file is not truncated: the byte at offset 20
         // changes and the length stays, and comparing sizes would not notice.
         std::fstream f(d / "banner", std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(20);
         f.put('\x7f');
       },
       "\"banner\" does not match its index"},
      {"foreign index", [](const fs::path& d) { std::ofstream(d / "index") << "<html>"; },
       "its index does not start with"},
      {"picture that is no picture",
       [](const fs::path& d) {
         std::string damage;
         SelfAdsCacheEntry entry = *SelfAdsCache(d).Load(damage);
         // Saved through SelfAdsCache, so the index matches the bad content and the fault shows
         // when the picture is decoded.
         entry.Feature->File = "not a picture";
         SelfAdsCache(d).Save(entry, damage);
       },
       "a kept picture does not decode"},
      {"list that is no list",
       [](const fs::path& d) {
         std::string damage;
         SelfAdsCacheEntry entry = *SelfAdsCache(d).Load(damage);
         // Saved with a matching index as well, so reading the list is the check that fails.
         entry.List = "[1, 2";
         SelfAdsCache(d).Save(entry, damage);
       },
       "the kept list does not read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new cache, since the damaged one is discarded. With the old index gone,
    // the wait inside for the index file cannot end early.
    KeepAFeed();
    c.damage(_cacheDir);
    engine::LogCapture log;
    // Lasts to the end of the iteration: the server cannot fill in for the lost cache, and
    // KeepAFeed is online again in the next.
    nettest::OfflineScope offline;
    SelfAds* ads = MakeCachedSelfAds();
    StartLoader();
    Settle();
    EXPECT_FALSE(ads->bannerLoaded);
    EXPECT_FALSE(ads->interstialLoaded);
    EXPECT_FALSE(ads->player.has_value());
    EXPECT_FALSE(_banner->ActiveSelf());
    // An ASSERT, because the failure text below reads the last log entry, which must exist.
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("cross-promotion cache in " + _cacheDir.string() + " discarded: "));
    EXPECT_TRUE(log.Contains(c.message)) << log.Entries().back().message;
    EXPECT_FALSE(fs::exists(_cacheDir / "index")) << "discarded, not kept for the next start";
    _engine.DestroyImmediate(ads->gameObject());
  }
}
