// A fresh install played through the real scenes: from the landing screen into city mission 1,
// won by the autoplay bot, paid and booked, on to mission 2 and home again. Every press is a
// mouse click on the button's rectangle, and the run's log stays clean.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/menu/LocationChoose.h"
#include "game/menu/Menu.h"
#include "game/menu/MissionSelection.h"
#include "game/menu/PlayerProfile.h"
#include "game/mission/GameManager.h"
#include "tests/game/menu/MenuSceneFixture.h"

namespace {

using namespace engine;
using namespace Warden;
namespace fs = std::filesystem;

struct FreshInstall : ::testing::Test {
  fs::path file = fs::temp_directory_path() / ("warden-fresh-" + std::to_string(getpid()) + ".sqlite3");
  std::unique_ptr<menutest::MenuSceneFixture> game;

  void SetUp() override {
    fs::remove(file);
    game = std::make_unique<menutest::MenuSceneFixture>(PreferenceStore::Open(file));
  }
  void TearDown() override {
    game.reset();
    fs::remove(file);
  }

  Engine& E() { return *game->engine; }
  int ActiveScene() { return E().Scenes().ActiveScene().BuildIndex(); }

  /// The object at `path` under the first active object named `root`.
  GameObject* At(const char* root, const char* path) {
    GameObject* top = E().Find(root);
    Transform* found = top ? top->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
  }
  /// The first object named `name` among the descendants of the first active object named `panel`.
  GameObject* Named(const char* panel, const char* name) {
    GameObject* top = E().Find(panel);
    if (!top) return nullptr;
    for (Transform* t : top->GetComponentsInChildren<Transform>(true))
      if (t->gameObject()->Name == name) return t->gameObject();
    return nullptr;
  }
  /// Clicks the mouse on the middle of `button`, as a player does; fails when something else
  /// lies on top of it there.
  void Click(GameObject* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->ActiveInHierarchy()) << button->Name;
    auto* canvas = button->GetComponentInParent<Canvas>()->RootCanvas();
    canvas->UpdateLayout();
    const Rect r = button->rectTransform()->CanvasRect();
    const Vector2 point = canvas->CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2});
    GameObject* hit = E().GetService<EventSystem>().Raycast(point);
    ASSERT_TRUE(hit && (hit == button || hit->transform()->IsChildOf(*button->transform())))
        << button->Name << " is covered by " << (hit ? hit->Name : "nothing");
    ASSERT_EQ(E().GetService<Input>().CursorLockState(), CursorLockMode::None) << "a locked cursor clicks nothing";
    InputFeed& feed = E().GetService<Input>().Feed();
    feed.MouseMoveTo(point);
    game->Frames(1);
    feed.MouseButton(0, true);
    game->Frames(1);
    feed.MouseButton(0, false);
    game->Frames(1);
  }
  /// Plays until `done` holds, at most `seconds` of 60 Hz frames.
  template <class Done>
  bool Until(float seconds, Done done) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) game->Frames(1);
    return done();
  }
  /// Mission button `index` of the city on the mission panel.
  Button* MissionButton(int index) {
    return game->Find<MissionSelection>().missionsDetailArr[0].missionBtnsArr[static_cast<size_t>(index)].Get();
  }
  void Press(KeyCode key) {
    E().GetService<Input>().Feed().KeyDown(key);
    game->Frames(1);
    E().GetService<Input>().Feed().KeyUp(key);
    game->Frames(1);
  }
  bool Shown(const char* panel) {
    GameObject* g = At("Panels Canvas", panel);
    return g && g->ActiveSelf();
  }
};

TEST_F(FreshInstall, FirstMissionIsWonPaidAndOpensTheSecond) {
  game->Start();
  ASSERT_TRUE(game->Shown<LandingScreen>());
  Click(Named("LandingScreen", "PLAY"));
  ASSERT_TRUE(Until(3, [&] { return game->Shown<Menu>(); }));
  // A new player is asked for a nickname a few seconds into the main menu.
  ASSERT_TRUE(Until(4, [&] { return game->Shown<PlayerProfile>(); }));
  game->Seconds(1);  // the panel slides in
  Click(Named("PlayerProfile", "Field"));
  E().GetService<Input>().Feed().TextInput("Ace");
  game->Frames(1);
  Click(Named("PlayerProfile", "GO AHEAD"));
  ASSERT_TRUE(Until(2, [&] { return !game->Shown<PlayerProfile>(); }));
  EXPECT_EQ(game->Store().GetString("nickname"), "Ace");

  Click(Named("Menu", "PLAY"));
  ASSERT_TRUE(Until(2, [&] { return game->Shown<LocationChoose>(); }));
  Click(Named("LocationChoose", "Map0"));
  ASSERT_TRUE(Until(2, [&] { return game->Shown<MissionSelection>(); }));
  EXPECT_TRUE(MissionButton(0)->Interactable());
  EXPECT_FALSE(MissionButton(1)->Interactable());
  Click(MissionButton(0)->gameObject());
  Click(Named("MissionSelection", "PLAY"));
  ASSERT_TRUE(Until(3, [&] { return ActiveScene() == 1; }));
  EXPECT_EQ(game->Store().GetInt("CurTheme", -1), 0);
  EXPECT_EQ(game->Store().GetInt("CurLevel", -1), 0);

  // The first mission of a first run opens with a hint, which the player dismisses.
  ASSERT_TRUE(Until(2, [&] { return Shown("StartTutPanel"); }));
  Click(Named("StartTutPanel", "Start"));
  EXPECT_FALSE(Shown("StartTutPanel"));

  GameObject* holder = E().CreateGameObject("Autoplay");
  E().DontDestroyOnLoad(holder);
  auto* bot = holder->AddComponent<AutoplayBot>();
  bot->Map = "city";
  bot->TimeLimit = AutoplayBot::TimeLimitOf(1);
  ASSERT_TRUE(Until(bot->TimeLimit + 20, [&] { return bot->IsFinished(); }));
  ASSERT_TRUE(bot->Summary()->Completed) << bot->Summary()->Line();
  const MissionSummary won = *bot->Summary();
  E().DestroyImmediate(holder);

  game->Seconds(5);  // the counters count up
  ASSERT_TRUE(Shown("Complete"));
  const int pay = 75 * won.Kills + 100 * won.Headshots;
  EXPECT_GT(won.Kills, 0);
  EXPECT_EQ(game->Store().GetInt("totalCoins"), pay);
  GameManager& mission = game->Find<GameManager>();
  const std::pair<Text*, int> counters[] = {{mission.vBonusReward.Get(), 25 * won.Kills},
                                            {mission.vEnemyKilled.Get(), 50 * won.Kills},
                                            {mission.vMissionScore.Get(), pay},
                                            {mission.vHeadShot.Get(), 100 * won.Headshots},
                                            {mission.vTotal.Get(), pay}};
  for (const auto& [label, shows] : counters) EXPECT_EQ(label->GetText(), std::to_string(shows));
  EXPECT_EQ(game->Store().GetInt("Theme0FLevel"), 1);
  EXPECT_EQ(game->Store().GetInt("CurLevel"), 1);
  EXPECT_EQ(game->Store().GetInt("FinalTheme"), 3);
  EXPECT_EQ(game->log.Count("Current Level: 1"), 1);
  EXPECT_TRUE(GameManager::IsNextLevelRequested());
  EXPECT_FALSE(GameManager::IsNextMapRequested());

  // Next mission: the menu opens on the mission panel, mission 2 chosen.
  Click(Named("Complete", "Next"));
  ASSERT_TRUE(Until(3, [&] { return ActiveScene() == 0 && game->Shown<MissionSelection>(); }));
  EXPECT_EQ(game->Find<MissionSelection>().userLevelNo, 1);
  EXPECT_TRUE(MissionButton(1)->Interactable());
  game->Seconds(1);
  Click(Named("MissionSelection", "PLAY"));
  ASSERT_TRUE(Until(3, [&] { return ActiveScene() == 1; }));
  game->Frames(2);
  EXPECT_TRUE(E().Find("Level1"));
  EXPECT_FALSE(E().Find("Level0"));

  // Home from the pause panel, then back to the city's missions: both are open, the third is not.
  game->Seconds(1);
  Press(KeyCode::Escape);
  ASSERT_TRUE(Shown("Pause"));
  Click(Named("Pause", "Home"));
  ASSERT_TRUE(Until(3, [&] { return ActiveScene() == 0 && game->Shown<Menu>(); }));
  game->Seconds(1);
  Click(Named("Menu", "PLAY"));
  ASSERT_TRUE(Until(2, [&] { return game->Shown<LocationChoose>(); }));
  Click(Named("LocationChoose", "Map0"));
  ASSERT_TRUE(Until(2, [&] { return game->Shown<MissionSelection>(); }));
  EXPECT_TRUE(MissionButton(0)->Interactable());
  EXPECT_TRUE(MissionButton(1)->Interactable());
  EXPECT_FALSE(MissionButton(2)->Interactable());
  EXPECT_EQ(game->Find<MissionSelection>().userLevelNo, 1);

  std::set<std::string> complaints;  // once each: a fault repeated every frame is one fault
  for (const LogEntry& e : game->log.Entries())
    if (e.level != LogLevel::Info) complaints.insert(e.tag + ": " + e.message);
  for (const std::string& c : complaints) ADD_FAILURE() << c;
  game.reset();
  auto saved = PreferenceStore::Open(file);
  EXPECT_EQ(saved->GetInt("totalCoins"), pay) << "paid once, and kept on disk";
  EXPECT_EQ(saved->GetInt("Theme0FLevel"), 1);
  EXPECT_EQ(saved->GetString("nickname"), "Ace");
}

}  // namespace
