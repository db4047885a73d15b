// The menu shell on the real scene: first run, returning players, the nickname prompt, Play,
// the back key and the walk from a fresh install into a mission.
#include <gtest/gtest.h>

#include "MenuSceneFixture.h"
#include "engine/input/Input.h"
#include "game/core/Events.h"
#include "game/menu/LocationChoose.h"
#include "game/menu/Menu.h"
#include "game/menu/MissionSelection.h"
#include "game/menu/PlayerProfile.h"
#include "game/menu/QuitConfirmation.h"
#include "game/menu/Settings.h"
#include "game/menu/TopBarManager.h"
#include "game/menu/WeaponChoose.h"
#include "game/mission/SaveLoad.h"

namespace menutest {
namespace {

using Warden::LandingScreen;
using Warden::LocationChoose;
using Warden::Menu;
using Warden::MissionSelection;
using Warden::PlayerProfile;

// A player who has not yet given a nickname arrives at the landing screen as a first run each
// time; the missions he has won stay open.
TEST(MenuFlowTest, FirstRunWithoutANicknameKeepsTheMissionsAlreadyWon) {
  MenuSceneFixture f;
  // The saved progress goes in before Start, so the first-run code finds it there. FinalTheme 1
  // differs from the 3 a fresh install gets, so an overwrite would show in the check below.
  f.Store().SetInt("FinalTheme", 1);
  f.Store().SetInt("Theme0FLevel", 3);
  f.Start();
  EXPECT_EQ(f.log.Count("in first time"), 1);
  EXPECT_EQ(f.Store().GetInt("FinalTheme"), 1);
  EXPECT_EQ(f.Store().GetInt("Theme0FLevel"), 3);
  // Theme1FLevel was not stored above. The default of -1 tells a key written as 0 from one that is
  // still missing.
  EXPECT_EQ(f.Store().GetInt("Theme1FLevel", -1), 0);
}

TEST(MenuFlowTest, FirstRunOpensEveryMapAndStartsByItselfAfter50Seconds) {
  MenuSceneFixture f;
  f.Start();
  EXPECT_TRUE(f.Shown<LandingScreen>());
  EXPECT_EQ(f.log.Count("in first time"), 1);
  EXPECT_TRUE(LandingScreen::isFirstTimeTutCheck);
  EXPECT_EQ(f.Store().GetInt("FinalTheme"), 3);
  for (const char* key : {"Theme0FLevel", "Theme1FLevel", "Theme2FLevel", "Theme3FLevel"}) {
    EXPECT_TRUE(f.Store().HasKey(key)) << key;
    EXPECT_EQ(f.Store().GetInt(key, -1), 0) << key;
  }
  auto& landing = f.Find<LandingScreen>();
  EXPECT_FALSE(landing.topBarHolder->ActiveSelf());
  EXPECT_TRUE(landing.cutsceneHolder->ActiveSelf());
  EXPECT_TRUE(Warden::SaveLoad::IsAutoShoot());

  // One second short of the automatic start, the landing screen must still be up.
  f.Seconds(49);
  EXPECT_TRUE(f.Shown<LandingScreen>());
  EXPECT_FALSE(f.Shown<Menu>());
  // The first second completes the 50, the next 1.5 cover the change from landing screen to menu,
  // and 0.1 is margin.
  f.Seconds(1 + 1.5f + 0.1f);
  EXPECT_FALSE(f.Shown<LandingScreen>());
  EXPECT_TRUE(f.Shown<Menu>());
  EXPECT_TRUE(landing.topBarHolder->ActiveSelf());
  EXPECT_FALSE(landing.cutsceneHolder->ActiveSelf());
}

// Play is pressed at 49 seconds and the next 3 seconds run to 52, past the 50-second mark, so a
// start still pending would fire while the menu is up. MissionCount rises with each showing of the
// mission panel, so zero means that panel stayed closed.
TEST(MenuFlowTest, PlayBeforeTheAutomaticStartLeavesOnlyOnce) {
  MenuSceneFixture f;
  f.Start();
  f.Seconds(49);
  f.Find<LandingScreen>().OnPlay();
  f.Seconds(3);
  EXPECT_TRUE(f.Shown<Menu>());
  EXPECT_EQ(f.Store().GetInt("MissionCount"), 0);
}

// The two flags are those handed to StartAfterMission, and lands names the single panel expected
// to be up.
struct Arrival {
  bool nextLevel;
  bool nextMap;
  const char* lands;
};

class ReturningPlayerTest : public ::testing::TestWithParam<Arrival> {};

TEST_P(ReturningPlayerTest, LandsWhereTheLastMissionAsked) {
  MenuSceneFixture f;
  f.StartAfterMission(GetParam().nextLevel, GetParam().nextMap);
  f.Frames(2);
  const std::string lands = GetParam().lands;
  // All three panels are compared with the same word, so the right one must be up and the other
  // two down: "maps" expects false, false, true.
  EXPECT_EQ(f.Shown<Menu>(), lands == "menu");
  EXPECT_EQ(f.Shown<MissionSelection>(), lands == "missions");
  EXPECT_EQ(f.Shown<LocationChoose>(), lands == "maps");
  EXPECT_FALSE(f.Shown<LandingScreen>());
  EXPECT_EQ(f.log.Count("in after time"), 1);
  EXPECT_FALSE(LandingScreen::isFirstTimeTutCheck);
  EXPECT_TRUE(f.Find<LandingScreen>().topBarHolder->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(ByFlags, ReturningPlayerTest,
                         ::testing::Values(Arrival{false, false, "menu"}, Arrival{true, false, "missions"},
                                           Arrival{true, true, "maps"}));

TEST(MenuFlowTest, ProfilePromptFollowsEveryMainMenuUntilANicknameIsStored) {
  MenuSceneFixture f;
  f.Start();
  Corvid::Events::RequestMenu.Call();
  // The prompt is due about 3 seconds after the menu is requested: not yet at 2.9, up by 3.1.
  f.Seconds(2.9f);
  EXPECT_FALSE(f.Shown<PlayerProfile>());
  f.Seconds(0.2f);
  ASSERT_TRUE(f.Shown<PlayerProfile>());

  auto& profile = f.Find<PlayerProfile>();
  profile.Hide();
  Corvid::Events::RequestMenu.Call();
  f.Seconds(3.1f);
  ASSERT_TRUE(f.Shown<PlayerProfile>());

  // An empty name is refused: nothing is stored and the prompt stays open.
  profile.nicknameIF->SetText("");
  profile.OnGoAhead();
  f.Seconds(1);
  EXPECT_FALSE(f.Store().HasKey("nickname"));
  EXPECT_TRUE(f.Shown<PlayerProfile>());

  profile.nicknameIF->SetText("A");
  profile.OnGoAhead();
  // Saving is delayed. At 0.6 seconds the store and the top bar are still unchanged; by 0.8 both
  // hold the new name and the prompt has closed.
  f.Seconds(0.6f);
  EXPECT_FALSE(f.Store().HasKey("nickname"));
  EXPECT_EQ(f.Find<Warden::TopBarManager>().usernameText->GetText(), "Bot");
  f.Seconds(0.2f);
  EXPECT_EQ(f.Store().GetString("nickname"), "A");
  EXPECT_EQ(f.Find<Warden::TopBarManager>().usernameText->GetText(), "A");
  EXPECT_FALSE(f.Shown<PlayerProfile>());

  // Four seconds go well past the 3-second delay, so a stored nickname is what keeps the prompt
  // away.
  Corvid::Events::RequestMenu.Call();
  f.Seconds(4);
  EXPECT_FALSE(f.Shown<PlayerProfile>());
}

TEST(MenuFlowTest, EmptyNicknameShakesTheField) {
  MenuSceneFixture f;
  f.Start();
  Corvid::Events::RequestMenuProfile.Call();
  f.Frames(1);
  auto& profile = f.Find<PlayerProfile>();
  // No text is set first, so the test relies on the scene's field starting out empty. The
  // animation state name below has to match the animator's spelling exactly.
  profile.OnGoAhead();
  f.Frames(1);
  EXPECT_TRUE(profile.nicknameAnim->GetCurrentStateInfo().IsName("EmptyNicknameAmin"));
}

TEST(MenuFlowTest, NicknameFieldHoldsSixteenCharactersOfAnyText) {
  MenuSceneFixture f;
  f.Start();
  Corvid::Events::RequestMenuProfile.Call();
  f.Frames(1);
  auto& profile = f.Find<PlayerProfile>();
  // The text is 32 characters long, and the first sixteen end at "pr". Quotes and semicolons count
  // as ordinary characters and reach both the store and the top bar unchanged.
  profile.nicknameIF->SetText("'; DROP TABLE prefs; -- and more");
  profile.OnGoAhead();
  f.Seconds(1);
  EXPECT_EQ(f.Store().GetString("nickname"), "'; DROP TABLE pr");
  EXPECT_EQ(f.Find<Warden::TopBarManager>().usernameText->GetText(), "'; DROP TABLE pr");
}

TEST(MenuFlowTest, PlayEquipsThePistolOnlyWhenNothingWasEquipped) {
  // Each pass builds its own fixture and so its own store; the stored weapon of one pass cannot
  // leak into the other.
  for (bool stored : {false, true}) {
    MenuSceneFixture f;
    if (stored) {
      f.Store().SetInt("SelectedGun", 3);
      Warden::SaveLoad::SetWeaponTag("SCAR");
    }
    f.StartAfterMission(false, false);
    f.Frames(2);
    f.Find<Menu>().OnPlay();
    // The maps panel arrives between 0.9 and 1.1 seconds after Play, and the menu is gone by then.
    f.Seconds(0.9f);
    EXPECT_FALSE(f.Shown<LocationChoose>());
    f.Seconds(0.2f);
    EXPECT_TRUE(f.Shown<LocationChoose>());
    EXPECT_FALSE(f.Shown<Menu>());
    EXPECT_EQ(f.Store().GetInt("SelectedGun"), stored ? 3 : 0);
    EXPECT_EQ(Warden::SaveLoad::WeaponTag(), stored ? "SCAR" : "TT33");
  }
}

// The back key never quits at once: it leaves the screen on top, and only the main menu asks.
TEST(MenuFlowTest, BackKeyLeavesTheTopScreenAndAsksOnlyOnTheMainMenu) {
  struct Case {
    const char* where;
    bool asks;
  };
  for (Case c : {Case{"menu", true}, Case{"settings", false}, Case{"profile", false}, Case{"maps", false},
                 Case{"missions", false}, Case{"shop", false}}) {
    MenuSceneFixture f;
    f.StartAfterMission(false, false);
    f.Frames(2);
    const std::string where = c.where;
    if (where == "settings") f.Find<Menu>().OnSettings();
    if (where == "profile") f.Find<Menu>().OnProfile();
    if (where == "maps") f.Find<Menu>().OnPlay();
    // Play on the menu leads to the maps, so the mission panel is called up by its event instead,
    // with the menu hidden by hand first.
    if (where == "missions") {
      f.Find<Menu>().Hide();
      Corvid::Events::RequestMisions.Call();
    }
    if (where == "shop") f.Find<Menu>().OnGuns();
    // Long enough for the slowest of these, the maps, which need up to 1.1 seconds.
    f.Seconds(1.2f);
    // What is up before the key press is recorded, so each check below applies only to a panel
    // that was open. The shop is not among the four; its case rests on the two checks about
    // quitting.
    const bool settings = f.Shown<Warden::Settings>(), profile = f.Shown<PlayerProfile>();
    const bool maps = f.Shown<LocationChoose>(), missions = f.Shown<MissionSelection>();
    // The key is not released, which is enough for a single press because every case has its own
    // engine.
    f.engine->GetService<Input>().Feed().KeyDown(KeyCode::Escape);
    f.Frames(1);
    f.Seconds(1.5f);
    EXPECT_FALSE(f.engine->QuitRequested()) << where;
    EXPECT_EQ(f.Shown<Warden::QuitConfirmation>(), c.asks) << where;
    EXPECT_FALSE(settings && f.Shown<Warden::Settings>()) << where;
    EXPECT_FALSE(profile && f.Shown<PlayerProfile>()) << where;
    EXPECT_FALSE(maps && f.Shown<LocationChoose>()) << where;
    EXPECT_FALSE(missions && f.Shown<MissionSelection>()) << where;
  }
}

// Each wait is just longer than the change of screen before it, and the ASSERTs stop the walk at
// the first panel that fails to arrive, before a hidden one is pressed.
TEST(MenuFlowTest, FreshInstallWalksFromTheLandingScreenIntoAMission) {
  MenuSceneFixture f;
  f.Start();
  f.Find<LandingScreen>().OnPlay();
  f.Seconds(1.6f);
  ASSERT_TRUE(f.Shown<Menu>());
  f.Find<Menu>().OnPlay();
  f.Seconds(1.1f);
  ASSERT_TRUE(f.Shown<LocationChoose>());
  f.Find<LocationChoose>().OnThemeSelection(1);
  f.Seconds(1.6f);
  ASSERT_TRUE(f.Shown<MissionSelection>());
  f.Find<MissionSelection>().OnPlay();
  // No frame runs between OnPlay and these checks, so the choice must be written at once, ahead of
  // the scene load. Mission 0 is the only one open on a fresh map.
  EXPECT_EQ(f.Store().GetInt("CurTheme"), 1);
  EXPECT_EQ(f.Store().GetInt("CurLevel", -1), 0);
  EXPECT_EQ(f.Store().GetString("Weapon"), "TT33");
  f.Seconds(3);
  // Build index 0 is the menu, and theme 1 leads to index 2.
  EXPECT_EQ(f.engine->Scenes().ActiveScene().BuildIndex(), 2);
  EXPECT_NE(f.engine->FindObjectOfType<Warden::GameManager>(), nullptr);
}

TEST(MenuFlowTest, CompletedLevelReturnsToTheMissionPanelOnItsMap) {
  MenuSceneFixture f;
  f.Store().SetInt("CurTheme", 2);
  f.Store().SetInt("Theme2FLevel", 2);
  f.StartAfterMission(true, false);
  f.Frames(2);
  ASSERT_TRUE(f.Shown<MissionSelection>());
  auto& missions = f.Find<MissionSelection>();
  // The map comes from CurTheme. The stored level of 2 lies within 0 to 4, so it is used as it is,
  // and the selection starts on that same mission.
  EXPECT_EQ(missions.themeNo, 2);
  EXPECT_EQ(missions.activeMissions, 2);
  EXPECT_EQ(missions.userLevelNo, 2);
}

// Escape goes back one screen; on the main menu it asks before quitting, and asks again after "stay".
TEST(MenuFlowTest, EscapeGoesBackOneScreenAndAsksBeforeQuitting) {
  MenuSceneFixture f;
  f.StartAfterMission(true, false);
  f.Seconds(1);
  ASSERT_TRUE(f.Shown<MissionSelection>());
  // The release matters here: without it the key would stay held and the next call would not count
  // as a new press. The 2 seconds let the panels finish moving.
  auto escape = [&f] {
    f.engine->GetService<engine::Input>().Feed().KeyDown(engine::KeyCode::Escape);
    f.Frames(1);
    f.engine->GetService<engine::Input>().Feed().KeyUp(engine::KeyCode::Escape);
    f.Seconds(2);
  };
  escape();
  EXPECT_FALSE(f.Shown<MissionSelection>());
  EXPECT_TRUE(f.Shown<LocationChoose>());
  escape();
  EXPECT_FALSE(f.Shown<LocationChoose>());
  ASSERT_TRUE(f.Shown<Menu>());
  EXPECT_FALSE(f.Shown<Warden::QuitConfirmation>());
  escape();
  EXPECT_TRUE(f.Shown<Warden::QuitConfirmation>());
  EXPECT_FALSE(f.engine->QuitRequested()) << "the first press only asks";
  // With the question open, Escape answers "stay" and does not confirm the quit.
  escape();
  EXPECT_FALSE(f.Shown<Warden::QuitConfirmation>()) << "a second press stays";
  EXPECT_TRUE(f.Shown<Menu>());
  // The question is opened once more, since the press before closed it, and only then is it
  // answered with OnQuit.
  escape();
  f.Find<Warden::QuitConfirmation>().OnQuit();
  EXPECT_TRUE(f.engine->QuitRequested());
}

}  // namespace
}  // namespace menutest
