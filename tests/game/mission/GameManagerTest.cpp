/*
 * Runs a real GameManager in small scenes built in code and checks how a mission starts, pauses,
 * ends, pays out, books progress and loads the next scene. Start stores a theme and a level and
 * loads scene theme + 1, whose builder fills in the manager's fields. The tests then raise request
 * events inside a frame, let game time pass and compare the store, the labels, the clock and the
 * recorded event names. That record is reached through a static pointer, so only one fixture can
 * use it at a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Prefab.h"
#include "engine/render/ImageEffects.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/menu/LandingScreen.h"
#include "game/mission/GameManager.h"

using namespace Warden;
using missiontest::MissionFixture;
using Corvid::Events;
using engine::EffectKind;

namespace {

// Counts the raises of the mission controller's events.
struct Journal {
  // Note is a plain function with no object to hold the list, so it finds it here. It points into
  // the current fixture and is valid only as long as that lives.
  static inline std::vector<std::string>* calls = nullptr;
  // The event's address is a template argument, so each event gets its own function without
  // parameters that still knows which name to record.
  template <Corvid::Event<>* E>
  static void Note() {
    calls->push_back(std::string(E->Name()));
  }
};

// The fixture's constructor turns this list into one subscription per name. A name added here is
// recorded with no other change; it must be a member of Events.
#define JOURNAL_EVENTS(X) \
  X(GamePaused) X(GameResumed) X(GameReplay) X(GameLoadHomeScene) X(GameDefeat) X(GameFinished) X(GameCompleted) X(SceneUnload) X(WeaponChooseStartRequest)

// A mission scene of five levels with start points, the payout labels and an image-effect camera;
// the character template is an empty stand-in (the scenario tests use the real soldier).
struct Mission : MissionFixture, ::testing::Test {
  // Event names in the order they were raised. Start empties the list after loading, so it then
  // holds only what the test itself causes.
  std::vector<std::string> calls;
  // Goes up each time a map scene is built, which is how a test sees that a level was loaded again
  // even when the scene's index stays the same.
  int builds = 0;
  // Build sets this and `effects` anew for each map. Scene 0 has no manager, so after a return to
  // the menu neither may be used until another map is loaded.
  GameManager* manager = nullptr;
  engine::ImageEffects* effects = nullptr;

  Mission() {
    engine::PrefabRegistry::Register("_Players/Player0", [](engine::GameObject&) {});
    // Set before the subscriptions below, because a recorded event writes through it.
    Journal::calls = &calls;
#define SUBSCRIBE(Name) subscriptions.Add(Events::Name, &Journal::Note<&Events::Name>);
    JOURNAL_EVENTS(SUBSCRIBE)
#undef SUBSCRIBE
    engine->Scenes().Register(0, "Menu", [](engine::Scene&) {});
    // The four maps share one builder. Theme 0 is scene 1 and theme 3 is scene 4, with the menu at
    // 0.
    for (int i = 1; i <= 4; ++i) engine->Scenes().Register(i, "Map", [this](engine::Scene& s) { Build(s); });
  }
  // The prefab registry is shared by the whole process, so the template must not be left for the
  // next test.
  ~Mission() override { engine::PrefabRegistry::Clear(); }

  void Build(engine::Scene& scene) {
    ++builds;
    engine::Engine& e = scene.GetEngine();
    effects = e.CreateGameObject("Main Camera")->AddComponent<engine::ImageEffects>();
    manager = e.CreateGameObject("GameManager")->AddComponent<GameManager>();
    for (int i = 0; i < 5; ++i) {
      manager->LevelsArr.push_back(e.CreateGameObject("Level" + std::to_string(i)));
      engine::GameObject* start = e.CreateGameObject("Start" + std::to_string(i));
      // Start point i stands at x = i, so the player's x position tells which level's point was
      // used.
      start->transform()->SetPosition({static_cast<float>(i), 0, 0});
      manager->playerPosArr.push_back(start);
    }
    for (auto* label : {&manager->vBonusReward, &manager->vEnemyKilled, &manager->vMissionScore, &manager->vHeadShot,
                        &manager->vTotal, &manager->dEnemyKilled, &manager->dMissionScore, &manager->dHeadShot,
                        &manager->dTotal})
      *label = e.CreateGameObject("Label", true)->AddComponent<engine::Text>();
    manager->doubleRewardBtn = e.CreateGameObject("DoubleReward");
    manager->startTutPanel = e.CreateGameObject("Tut");
    // Off from the start, so finding it on later means that the manager switched it on.
    manager->startTutPanel->SetActive(false);
  }
  void Start(int theme, int level) {
    // The manager reads both keys while the mission starts, so they are stored before the scene is
    // loaded.
    Store().SetInt("CurTheme", theme);
    Store().SetInt("CurLevel", level);
    engine->Scenes().LoadScene(theme + 1);
    Frames(1);
    // Drops the events of the start-up. A test about those loads its scene itself instead of
    // calling Start.
    calls.clear();
  }
  // Raises the event in the middle of a frame, as the running game would, and not between two
  // frames.
  void Raise(Corvid::Event<>& e) {
    DuringFrame([&] { e.Call(); });
  }
  std::string Label(const engine::Ref<engine::Text>& t) { return t->GetText(); }
  int Count(const char* name) { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }
};

}  // namespace

TEST_F(Mission, SetUpActivatesTheSavedLevelAtItsStartPoint) {
  Start(1, 3);
  // Exactly one of the five levels may be active, the saved one.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(manager->LevelsArr[i]->ActiveSelf(), i == 3) << i;
  EXPECT_EQ(manager->playerCurrentPos.Get(), manager->playerPosArr[3]->transform());
  EXPECT_TRUE(engine->Find("Player0"));
  EXPECT_EQ(engine->Find("Player0")->transform()->Position().x, 3);
  EXPECT_TRUE(effects->IsActive(EffectKind::Glitch));
  EXPECT_FALSE(effects->IsActive(EffectKind::NightVision));
  // The player can be shot at once: the glitch leaves the view readable and is soon gone.
  EXPECT_LE(effects->Weight(EffectKind::Glitch), 0.5f);
  effects->Advance(0.51f);
  EXPECT_FALSE(effects->IsActive(EffectKind::Glitch));
}

TEST_F(Mission, ThemeFiltersFollowTheLevel) {
  struct Case {
    int theme, level;
    bool night, rain;
  };
  // Night vision belongs to level 2 of theme 0 and level 3 of theme 2. Rain is on in theme 2 at
  // both levels tried, so the fourth case has rain without night vision. Each Start builds a new
  // scene, and with it a new `effects`.
  for (Case c : {Case{0, 2, true, false}, Case{0, 3, false, false}, Case{2, 3, true, true}, Case{2, 0, false, true},
                 Case{3, 2, false, false}}) {
    Start(c.theme, c.level);
    EXPECT_EQ(effects->IsActive(EffectKind::NightVision), c.night) << c.theme << "/" << c.level;
    EXPECT_EQ(effects->IsActive(EffectKind::RainDrops), c.rain) << c.theme << "/" << c.level;
  }
}

TEST_F(Mission, OutOfRangeIndicesAreClampedWithAWarningNamingTheKey) {
  // Created before the load, since the warnings are written while the mission starts.
  engine::LogCapture log;
  Store().SetInt("Player", 6);
  Store().SetInt("CurTheme", 7);
  Store().SetInt("CurLevel", -2);
  // Loaded directly because Start would overwrite the two bad keys. Scene 4 belongs to theme 3,
  // the highest there is.
  engine->Scenes().LoadScene(4);
  Frames(1);
  EXPECT_TRUE(log.Contains("\"CurTheme\" holds 7"));
  EXPECT_TRUE(log.Contains("\"CurLevel\" holds -2"));
  EXPECT_TRUE(log.Contains("\"Player\" holds 6"));
  EXPECT_TRUE(manager->LevelsArr[0]->ActiveSelf());
  EXPECT_TRUE(engine->Find("Player0"));
}

TEST_F(Mission, StartRaisesTheWeaponChooserAndHidesAdButtonsWithoutAVideo) {
  // Start is not used here: it would clear the record after loading and lose the very event that
  // is counted.
  Store().SetInt("CurTheme", 0);
  engine->Scenes().LoadScene(1);
  Frames(1);
  EXPECT_EQ(Count("WeaponChooseStartRequest"), 1);
  EXPECT_FALSE(manager->doubleRewardBtn->ActiveSelf());
}

TEST_F(Mission, PauseAndResumeSetTheTimeScaleOnce) {
  Start(0, 0);
  Raise(Events::GamePauseRequested);
  // A repeated request changes nothing and raises nothing, so the record ends up with one
  // GamePaused and one GameResumed.
  Raise(Events::GamePauseRequested);
  EXPECT_EQ(Clock().TimeScale(), 0);
  EXPECT_TRUE(GameManager::IsGamePaused());
  Raise(Events::GameResumeRequested);
  Raise(Events::GameResumeRequested);
  EXPECT_EQ(Clock().TimeScale(), 1);
  EXPECT_FALSE(GameManager::IsGamePaused());
  EXPECT_EQ(calls, (std::vector<std::string>{"GamePaused", "GameResumed"}));
}

TEST_F(Mission, AMissionUnloadedWhileTimeIsStoppedLeavesTheClockRunning) {
  // Time can be stopped by a pause or by HoldTime, and leaving the scene has to undo either. The
  // clock outlasts the scene, so a scale of 0 left behind would freeze the next mission.
  for (bool paused : {true, false}) {
    Start(0, 0);
    if (paused)
      Raise(Events::GamePauseRequested);
    else
      DuringFrame([&] { manager->HoldTime(true); });  // the out-of-ammunition offer
    ASSERT_EQ(Clock().TimeScale(), 0);
    engine->Scenes().LoadScene(2);
    Frames(1);
    EXPECT_EQ(Clock().TimeScale(), 1) << (paused ? "paused" : "held");
    EXPECT_FALSE(GameManager::IsGamePaused());
  }
}

TEST_F(Mission, KillsOfAMissionLeftWithoutPayoutDoNotCountInTheNext) {
  Start(0, 0);
  // The counters are static and survive a scene change, so the next mission has to clear them
  // itself.
  GameManager::enemyKillCount = 6;
  GameManager::headShotCount = 9;
  Start(1, 0);
  EXPECT_EQ(GameManager::enemyKillCount, 0);
  EXPECT_EQ(GameManager::headShotCount, 0);
}

TEST_F(Mission, DefeatWaitsThreeThenFiveScaledSecondsAndPaysKillsAndHeadshots) {
  Start(0, 0);
  Store().SetInt("totalCoins", 1000);
  // Four kills pay 200 and two headshots 200. With the 1000 already there, the balance becomes
  // 1400.
  GameManager::enemyKillCount = 4;
  GameManager::headShotCount = 2;
  Raise(Events::PlayerDied);
  // The second death must not start a second countdown; GameDefeat is counted once below.
  Raise(Events::PlayerDied);
  Seconds(2);
  Raise(Events::GamePauseRequested);  // refused: the fight is over, the countdown runs on
  EXPECT_FALSE(GameManager::IsGamePaused());
  EXPECT_EQ(Count("GameDefeat"), 0);
  Seconds(1.1f);
  EXPECT_EQ(Count("GameDefeat"), 1);
  EXPECT_TRUE(GameManager::IsGameFinished());
  Raise(Events::GamePauseRequested);  // ignored once lost
  EXPECT_EQ(Clock().TimeScale(), 1);
  // Counted from the death, this is about 7.8 s, just short of 3 + 5; the next 0.4 s goes past it.
  Seconds(4.7f);
  EXPECT_EQ(Count("GameFinished"), 0);
  Seconds(0.4f);
  EXPECT_EQ(Count("GameFinished"), 1);
  EXPECT_EQ(Store().GetInt("totalCoins"), 1400);
  // Cleared after the payment, so the same kills cannot be paid twice.
  EXPECT_EQ(GameManager::enemyKillCount, 0);
  EXPECT_EQ(GameManager::headShotCount, 0);
  // The labels count up to their values, so they are read only after this wait.
  Seconds(4.5f);
  EXPECT_EQ(Label(manager->dEnemyKilled), "200");
  EXPECT_EQ(Label(manager->dMissionScore), "400");
  EXPECT_EQ(Label(manager->dHeadShot), "200");
  EXPECT_EQ(Label(manager->dTotal), "1400");
}

TEST_F(Mission, ReviveBeforeTheDefeatPanelCancelsTheDefeatAndALaterDeathCountsAgain) {
  Start(0, 0);
  Raise(Events::PlayerDied);
  Seconds(1);
  // One second into the three. The five seconds after it would be long enough for the first
  // countdown to end if it were still running.
  Raise(Events::GamePlayerReviveRequested);
  Seconds(5);
  EXPECT_EQ(Count("GameDefeat"), 0);
  EXPECT_FALSE(GameManager::IsGameFinished());
  Raise(Events::PlayerDied);
  // The later death gets the full three seconds again, not what was left of the first countdown.
  Seconds(3.1f);
  EXPECT_EQ(Count("GameDefeat"), 1);
}

TEST_F(Mission, CompletionRunsOnceAndPaysBonusKillsAndHeadshots) {
  Start(0, 0);
  Store().SetInt("totalCoins", 50);
  // Bonus 100, kills 200 and headshots 200 make a mission score of 500; with the 50 in the store
  // the total is 550.
  GameManager::enemyKillCount = 4;
  GameManager::headShotCount = 2;
  engine::LogCapture log;
  Raise(Events::GameCompleteRequested);
  Raise(Events::GameCompleteRequested);
  EXPECT_EQ(log.Count("Mission complete called"), 1);
  Seconds(1.9f);
  EXPECT_EQ(Count("GameCompleted"), 0);
  Seconds(0.2f);
  EXPECT_EQ(Count("GameCompleted"), 1);
  EXPECT_EQ(Store().GetInt("totalCoins"), 550);
  EXPECT_EQ(manager->bonusScore, 100);
  EXPECT_EQ(Label(manager->vTotal), "");  // the counters start later
  Seconds(5);
  EXPECT_EQ(Label(manager->vBonusReward), "100");
  EXPECT_EQ(Label(manager->vEnemyKilled), "200");
  EXPECT_EQ(Label(manager->vMissionScore), "500");
  EXPECT_EQ(Label(manager->vHeadShot), "200");
  EXPECT_EQ(Label(manager->vTotal), "550");

  // Pays the bonus once more, 550 + 100 = 650, and hides the button so that it cannot be pressed
  // again.
  manager->DoubleRewardCallBack();
  EXPECT_EQ(Store().GetInt("totalCoins"), 650);
  EXPECT_FALSE(manager->doubleRewardBtn->ActiveSelf());
  Seconds(2.2f);
  EXPECT_EQ(Label(manager->vTotal), "650");
}

TEST_F(Mission, CounterAdvancesOneAFrameAtLeastAndShowsZeroAsZero) {
  Start(3, 0);
  engine::Ref<engine::Text> seven = engine->CreateGameObject("Seven", true)->AddComponent<engine::Text>();
  engine::Ref<engine::Text> zero = engine->CreateGameObject("Zero", true)->AddComponent<engine::Text>();
  engine::Ref<engine::Text> big = engine->CreateGameObject("Big", true)->AddComponent<engine::Text>();
  std::vector<std::string> seen;
  DuringFrame([&] {
    // Spread over half a second, 7 would be far less than one a frame, at 60 frames a second about
    // 0.23. The smallest step is 1, so it arrives after seven frames, while 3000 needs bigger
    // steps to arrive in time.
    manager->StartRoutine(manager->ShowCounterNumbers(0, 0, 7, 0.5f, seven));
    manager->StartRoutine(manager->ShowCounterNumbers(0, 0, 0, 0.5f, zero));
    manager->StartRoutine(manager->ShowCounterNumbers(0, 0, 3000, 0.5f, big));
  });
  for (int i = 0; i < 8; ++i) {
    // Read before the frame runs, so the first entry is the label while still blank.
    seen.push_back(seven->GetText());
    Frames(1);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"", "1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(zero->GetText(), "0") << "a mission without kills left the row blank";
  Seconds(0.5f);
  EXPECT_EQ(big->GetText(), "3000");
}

namespace {
// One row of the progress table: the level that was won, the keys stored beforehand, the keys
// expected afterwards, and whether a new map is asked for.
struct Booking {
  const char* what;
  int theme, level;
  std::vector<std::pair<const char*, int>> before;
  std::vector<std::pair<const char*, int>> after;
  bool nextMap;
};
}  // namespace

TEST_F(Mission, CompletionBooksTheProgress) {
  const std::vector<Booking> table{
      {"last city level opens the desert", 0, 4, {},
       {{"CurTheme", 1}, {"CurLevel", 0}, {"Theme1FLevel", 0}, {"FinalTheme", 1}}, true},
      {"an opened map stays open", 0, 4, {{"FinalTheme", 3}, {"Theme1FLevel", 2}},
       {{"CurTheme", 1}, {"CurLevel", 0}, {"Theme1FLevel", 2}, {"FinalTheme", 3}}, true},
      {"dockyard to snow", 2, 4, {{"FinalTheme", 2}}, {{"CurTheme", 3}, {"Theme3FLevel", 0}, {"FinalTheme", 3}}, true},
      {"last snow level keeps the theme", 3, 4, {{"FinalTheme", 3}}, {{"CurTheme", 3}, {"CurLevel", 0}, {"FinalTheme", 3}}, true},
      {"an earlier level changes nothing", 0, 1, {{"Theme0FLevel", 3}}, {{"CurLevel", 1}, {"Theme0FLevel", 3}}, false},
      {"the furthest level advances", 1, 2, {{"Theme1FLevel", 2}}, {{"CurLevel", 3}, {"Theme1FLevel", 3}}, false},
  };
  for (const Booking& b : table) {
    // Stored before Start, which writes CurTheme and CurLevel itself; a row therefore does not
    // list those two here.
    for (auto [key, value] : b.before) Store().SetInt(key, value);
    Start(b.theme, b.level);
    engine::LogCapture log;
    // Called directly, without the completion's delay and payout, so only the booking is tested.
    manager->EnableNextLevel();
    // A key that was never written reads as -1 and fails, even where 0 is expected.
    for (auto [key, value] : b.after) EXPECT_EQ(Store().GetInt(key, -1), value) << b.what << ": " << key;
    EXPECT_TRUE(GameManager::IsNextLevelRequested()) << b.what;
    EXPECT_EQ(GameManager::IsNextMapRequested(), b.nextMap) << b.what;
    EXPECT_EQ(log.Count("Current Level: " + std::to_string(Store().GetInt("CurLevel"))), 1) << b.what;
    // All rows share one store. A FinalTheme of 3 left by one row would hide a missing write in
    // the next. CurTheme and CurLevel need no deletion, because Start overwrites them.
    for (const char* key : {"FinalTheme", "Theme0FLevel", "Theme1FLevel", "Theme2FLevel", "Theme3FLevel"})
      Store().DeleteKey(key);
  }
}

namespace {
// One row of the replay table: the level won, the furthest level stored before it, the level the
// replay must play, and the furthest level stored afterwards.
struct Replay {
  const char* what;
  int theme, level, frontier;
  int replayTheme, replayLevel, frontierAfter;
};
}  // namespace

TEST_F(Mission, ReplayAfterACompletionPlaysTheLevelJustWonAgain) {
  // Winning level 2 of theme 1 moves the current level on to 3, and winning the last city level
  // moves the current theme on to 1. The replay has to take those steps back, but the furthest
  // level reached stays.
  const std::vector<Replay> table{
      {"advanced frontier: the level again, the frontier kept", 1, 2, 2, 1, 2, 3},
      {"earlier level: the same level", 0, 1, 3, 0, 1, 3},
      {"last level of a map: that level", 0, 4, 4, 0, 4, 4},
  };
  for (const Replay& r : table) {
    Store().SetInt("Theme" + std::to_string(r.theme) + "FLevel", r.frontier);
    Start(r.theme, r.level);
    Raise(Events::GameCompleteRequested);
    // Completion takes two seconds; the replay is asked for only after it has gone through.
    Seconds(2.1f);
    engine::LogCapture log;
    const int before = builds;
    Raise(Events::GameReplayRequested);
    EXPECT_EQ(Store().GetInt("CurTheme"), r.replayTheme) << r.what;
    EXPECT_EQ(Store().GetInt("CurLevel"), r.replayLevel) << r.what;
    EXPECT_EQ(Store().GetInt("Theme" + std::to_string(r.theme) + "FLevel"), r.frontierAfter) << r.what;
    EXPECT_EQ(log.Count("Current Level Replay: " + std::to_string(r.replayLevel)), 1) << r.what;
    EXPECT_EQ(Count("GameReplay"), 1) << r.what;
    Seconds(1);
    // One build more than before: the level is loaded again, and only once.
    EXPECT_EQ(builds, before + 1) << r.what;
    EXPECT_EQ(engine->Scenes().ActiveScene().BuildIndex(), r.theme + 1) << r.what;
  }
}

TEST_F(Mission, SceneLoadWaitsForNinetyPercentBeforeActivating) {
  Start(2, 0);
  Raise(Events::GameLoadHomeSceneRequested);
  // The request is announced at once and the unloading right after it, in this order; the scene
  // itself changes later.
  EXPECT_EQ(calls, (std::vector<std::string>{"GameLoadHomeScene", "SceneUnload"}));
  EXPECT_FALSE(GameManager::IsNextLevelRequested());
  EXPECT_EQ(Clock().TimeScale(), 1);
  Seconds(0.05f);
  // Theme 2 is scene 3, so this is still the mission.
  EXPECT_EQ(engine->Scenes().ActiveScene().BuildIndex(), 3);  // still the 0.1 s wait
  Seconds(1);
  EXPECT_EQ(engine->Scenes().ActiveScene().BuildIndex(), 0);
}

TEST_F(Mission, HomeAndNextMissionSetTheFlagsTheLandingScreenReads) {
  // The last level of the city, so completing it asks for the next map as well as the next level.
  Start(0, 4);
  Raise(Events::GameCompleteRequested);
  Seconds(2.1f);
  Raise(Events::GameNextMissionRequested);
  Seconds(1);
  EXPECT_EQ(engine->Scenes().ActiveScene().BuildIndex(), 0);
  EXPECT_TRUE(GameManager::IsNextLevelRequested());
  EXPECT_TRUE(GameManager::IsNextMapRequested());

  // The flags are static and still set from the first half; starting a mission has to clear them.
  Start(1, 0);
  EXPECT_FALSE(GameManager::IsNextLevelRequested());
  Raise(Events::GameCompleteRequested);
  Seconds(2.1f);
  // Going home after a win leaves the next-level flag off, although the win itself was booked.
  Raise(Events::GameLoadHomeSceneRequested);
  EXPECT_FALSE(GameManager::IsNextLevelRequested());
}

TEST_F(Mission, ReplaySwitchesTheCameraFiltersOff) {
  // Level 3 of theme 2 is the one in the table above with both night vision and rain.
  Start(2, 3);
  Seconds(1.1f);
  Raise(Events::GameReplayRequested);
  Frames(1);
  // Rain is off within one frame, while night vision still has some weight left because it fades.
  EXPECT_FALSE(effects->IsActive(EffectKind::RainDrops));
  EXPECT_GT(effects->Weight(EffectKind::NightVision), 0);  // fading out over 0.5 s
}

TEST_F(Mission, RefillWithoutAPlayerOnlyRestoresTheTimeScale) {
  Start(0, 0);
  // Stops the clock directly, without a pause, so only OnAmmoRefilled can set it going again.
  Clock().SetTimeScale(0);
  manager->OnAmmoRefilled();
  EXPECT_EQ(Clock().TimeScale(), 1);
}

TEST_F(Mission, HintPanelShowsOnceForAFirstLaunchInTheCity) {
  // Static, and read while the mission starts, so it is set first. Showing the panel clears it,
  // and a later mission does not show the panel again.
  LandingScreen::isFirstTimeTutCheck = true;
  Start(0, 0);
  Seconds(1.1f);
  EXPECT_TRUE(manager->startTutPanel->ActiveSelf());
  EXPECT_FALSE(LandingScreen::isFirstTimeTutCheck);
  manager->StartGame();
  EXPECT_FALSE(manager->startTutPanel->ActiveSelf());
}

TEST_F(Mission, LeavesNoSubscriberOnceTheEngineIsGone) {
  Start(0, 0);
  // The events are static and outlive the engine, so a handler left behind would be called on a
  // destroyed manager. The fixture's own record does not listen to the three events checked, so
  // their counts have to be exactly 0.
  engine.reset();
  EXPECT_EQ(Events::GamePauseRequested.SubscriberCount(), 0);
  EXPECT_EQ(Events::PlayerDied.SubscriberCount(), 0);
  EXPECT_EQ(Events::GameCompleteRequested.SubscriberCount(), 0);
}
