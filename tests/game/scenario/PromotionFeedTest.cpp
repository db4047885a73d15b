// The cross-promotion feed as a player meets it, from a feed server on loopback: the banner on
// the main menu, the full page on the quit confirmation and after completed missions at most
// once every few, the kept feed after a restart with the server down, and a slow server that the
// frames do not wait for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/net/Browser.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/SelfAds.h"
#include "game/ads/SelfAdsCache.h"
#include "game/ads/SelfAdsCompletionPage.h"
#include "game/core/AutoLoader.h"
#include "game/core/BaseButton.h"
#include "game/core/Events.h"
#include "game/menu/Menu.h"
#include "game/menu/QuitConfirmation.h"
#include "tests/game/menu/MenuSceneFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestPictures.h"

namespace {

using namespace engine;
using namespace Warden;
namespace fs = std::filesystem;

struct PromotionFeed : ::testing::Test {
  fs::path file = fs::temp_directory_path() / ("warden-promo-" + std::to_string(getpid()) + ".sqlite3");
  nettest::OnlineScope online;
  std::unique_ptr<nettest::LoopbackServer> server;
  std::string feedUrl;  // kept when the server goes down
  std::atomic<bool> release{true};
  std::unique_ptr<menutest::MenuSceneFixture> game;
  Browser::Launcher previousLauncher;
  std::vector<std::string> opened;

  void SetUp() override {
    Clean();
    previousLauncher = Browser::SetLauncher([this](const std::vector<std::string>& argv, std::string&) {
      opened = argv;
      return true;
    });
    server = std::make_unique<nettest::LoopbackServer>();
    // The list waits while `release` is false, as a slow server would.
    server->Routes().Get("/api/warden/play-store", [this](const httplib::Request&, httplib::Response& r) {
      while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      const std::string pic = server->Url("/pic/");
      r.set_content(R"({"response":"ok","games":[{"game_name":"Other","google_link":"https://example.test/other",)"
                    R"("logo_landscape":")" +
                        pic + R"(banner","feature_landscape":")" + pic + R"(feature"}]})",
                    "application/json");
    });
    server->Routes().Get("/pic/(.*)", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(nettest::SolidPng(8, 4, 0xc08040ffu), "image/png");
    });
    server->Start();
    feedUrl = server->Url("/api/");
  }
  void TearDown() override {
    Browser::SetLauncher(previousLauncher);
    release.store(true);
    game.reset();
    server.reset();
    Clean();
  }
  void Clean() {
    fs::remove(file);
    fs::remove_all(fs::path(file).replace_filename(file.stem().string() + SelfAdsCache::FolderSuffix));
  }

  Engine& E() { return *game->engine; }
  /// A new run of the game on the same preference file, its feed pointed at the loopback server.
  void StartGame(bool returning = true) {
    game.reset();
    game = std::make_unique<menutest::MenuSceneFixture>(PreferenceStore::Open(file));
    if (returning) game->Store().SetString("nickname", "Ace");
    game->engine = std::make_unique<Engine>();
    content::SceneCatalog::RegisterAll(E().Scenes());
    Corvid::AutoLoader::ResetForTests();
    Corvid::AutoLoader::LoadAutoLoadableObjects(E());
    // Between the scene's build and its first frame, as a deployment file would set it.
    const std::uint64_t hook = E().Scenes().sceneLoaded.Subscribe(nullptr, [this](Scene&, LoadSceneMode) {
      if (SelfAds* feed = SelfAds::instance.Get()) feed->Settings.url = feedUrl;
    });
    E().Scenes().LoadScene(0);
    game->Frames(1);
    E().Scenes().sceneLoaded.Unsubscribe(hook);
    ASSERT_NE(SelfAds::instance.Get(), nullptr);
  }
  template <class Done>
  bool Until(float seconds, Done done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
      game->Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  void Press(KeyCode key) {
    E().GetService<Input>().Feed().KeyDown(key);
    game->Frames(1);
    E().GetService<Input>().Feed().KeyUp(key);
    game->Frames(1);
  }
  GameObject* Banner() { return E().Find("PromoBanner"); }
  bool BannerShown() {
    GameObject* banner = Banner();
    return banner && banner->ActiveInHierarchy() && banner->GetComponent<Image>()->GetSprite().IsValid();
  }
  bool PageShown() {
    GameObject* page = E().Find("PromoFullPage");
    return page && page->ActiveInHierarchy() &&
           page->GetComponent<Image>()->GetSprite() == SelfAds::instance->InterstialSprite;
  }
  /// Plays city mission 1 up to its completion panel.
  void CompleteAMission() {
    game->Store().SetInt("CurTheme", 0);
    game->Store().SetInt("CurLevel", 0);
    E().Scenes().LoadScene(1);
    game->Seconds(1);
    Corvid::Events::GameVictory.Call();
    Corvid::Events::GameCompleteRequested.Call();
    game->Seconds(2.5f);
  }
};

}  // namespace

TEST_F(PromotionFeed, MenuBannerCappedFullPageAndTheKeptFeedAfterARestart) {
  StartGame();
  ASSERT_TRUE(Until(10, [&] { return game->Shown<Menu>() && BannerShown(); })) << "menu → banner";
  ASSERT_TRUE(Until(10, [&] { return SelfAds::instance->interstialLoaded; }));

  // The back key on the main menu asks before quitting, with the full page on the question.
  Press(KeyCode::Escape);
  ASSERT_TRUE(game->Shown<QuitConfirmation>());
  GameObject* exit = E().Find("PromoExitPanel");
  ASSERT_NE(exit, nullptr) << "quit confirmation → exit panel";
  EXPECT_EQ(exit->GetComponent<Image>()->GetSprite(), SelfAds::instance->InterstialSprite);
  exit->GetComponent<Button>()->Click();
  EXPECT_EQ(opened, (std::vector<std::string>{"xdg-open", "https://example.test/other/feature/play-store"}));
  EXPECT_FALSE(exit->ActiveSelf());
  Press(KeyCode::Escape);
  EXPECT_FALSE(game->Shown<QuitConfirmation>());

  // The full page follows every third completed mission, and the count survives the run.
  game->Store().SetInt(SelfAdsCompletionPage::MissionsKey, 0);
  const bool shownAfter[] = {false, false, true, false};
  for (bool shown : shownAfter) {
    CompleteAMission();
    ASSERT_NE(E().Find("Complete"), nullptr) << "the completion panel is up";
    EXPECT_EQ(PageShown(), shown);
  }
  EXPECT_EQ(game->Store().GetInt(SelfAdsCompletionPage::MissionsKey), 1);

  // Closing it leaves the completion panel as it was.
  for (int i = 0; i < 2; ++i) CompleteAMission();
  ASSERT_TRUE(PageShown());
  E().Find("PromoClose")->GetComponent<Corvid::BaseButton>()->onClick.Raise();
  EXPECT_FALSE(PageShown());

  // The next start finds the server down: the kept feed is on the menu all the same.
  server.reset();
  StartGame();
  ASSERT_TRUE(Until(10, [&] { return game->Shown<Menu>() && BannerShown(); })) << "restart → the kept feed";
  EXPECT_TRUE(game->log.Contains("cross-promotion feed shown from the cache"));
}

TEST_F(PromotionFeed, ASlowServerHoldsUpNoFrame) {
  release.store(false);
  StartGame();
  // Frames run on while the list is held; a request that blocked them would have timed out by
  // the time it was let go, and no banner would follow.
  game->Seconds(1);
  EXPECT_FALSE(BannerShown());
  release.store(true);
  EXPECT_TRUE(Until(10, [&] { return BannerShown(); }));
}
