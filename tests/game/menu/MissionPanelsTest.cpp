// Map and mission panels and the loading screen on the real scene: locks, pulses, Play's
// "CurLevel", typed briefings, review counts and the new-gun notice.
#include <gtest/gtest.h>

#include "MenuSceneFixture.h"
#include "engine/ui/Image.h"
#include "game/core/Events.h"
#include "game/menu/Downloading.h"
#include "game/menu/LocationChoose.h"
#include "game/menu/MenuCatalog.h"
#include "game/menu/MissionSelection.h"
#include "game/menu/WeaponChoose.h"

namespace menutest {
namespace {

using Warden::LocationChoose;
using Warden::MissionSelection;

// A returning player's mission panel on `theme`, shown once.
struct MissionPanelFixture : MenuSceneFixture {
  // Writes the progress keys that a first run would write, because Open starts as a returning
  // player. Tests that need a higher frontier set it between this constructor and Open.
  explicit MissionPanelFixture(int theme = 0) {
    Store().SetInt("CurTheme", theme);
    for (int t = 0; t < 4; ++t) Store().SetInt("Theme" + std::to_string(t) + "FLevel", 0);
  }
  // Asks for the next level but not the next map, which lands on the mission panel. The reference
  // holds only while the menu scene is loaded.
  MissionSelection& Open() {
    StartAfterMission(true, false);
    Frames(2);
    return Find<MissionSelection>();
  }
  std::string TypedAfter(float seconds) {
    Seconds(seconds);
    return Find<MissionSelection>().missionDetailText->GetText();
  }
};

// Tells whether a mission's button can be pressed, counting from zero. Unlike the fixture's Open,
// it changes nothing.
bool Open(const Warden::missionsDetail& theme, int mission) {
  return theme.missionBtnsArr[static_cast<size_t>(mission)]->Interactable();
}

TEST(MissionPanelsTest, FreshInstallOpensEveryMapAndOnlyTheFirstMissionOfEach) {
  for (int theme = 0; theme < 4; ++theme) {
    MenuSceneFixture f;
    f.Start();  // the first run writes the progress keys
    // Set after Start, so the panel has to read the map when it is shown and not when the scene
    // loads.
    f.Store().SetInt("CurTheme", theme);
    Corvid::Events::RequestMenuLocation.Call();
    f.Frames(1);
    for (auto& button : f.Find<LocationChoose>().themesBtns) EXPECT_TRUE(button->Interactable());
    for (auto& lock : f.Find<LocationChoose>().lockImg) EXPECT_FALSE(lock->ActiveSelf());
    Corvid::Events::RequestMisions.Call();
    f.Frames(1);
    const auto& detail = f.Find<MissionSelection>().missionsDetailArr[static_cast<size_t>(theme)];
    EXPECT_TRUE(detail.themeHolder->ActiveSelf());
    EXPECT_TRUE(Open(detail, 0));
    for (int m = 1; m < 5; ++m) EXPECT_FALSE(Open(detail, m)) << "theme " << theme << " mission " << m;
  }
}

TEST(MissionPanelsTest, MapsBeyondTheFinalThemeStayLocked) {
  MenuSceneFixture f;
  // FinalTheme is the index of the last open map, itself included: 1 opens maps 0 and 1 and locks
  // 2 and 3.
  f.Store().SetInt("FinalTheme", 1);
  f.StartAfterMission(true, true);
  f.Frames(2);
  auto& maps = f.Find<LocationChoose>();
  const bool expected[] = {true, true, false, false};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(maps.themesBtns[static_cast<size_t>(i)]->Interactable(), expected[i]) << i;
    EXPECT_EQ(maps.lockImg[static_cast<size_t>(i)]->ActiveSelf(), !expected[i]) << i;
  }
}

// The frontier counts from zero while the labels count from one, so frontier 3 opens buttons 0 to
// 3 and the newest reads "4".
TEST(MissionPanelsTest, FrontierThreeOpensButtonsOneToFourAndPulsesTheFourth) {
  MissionPanelFixture f(2);
  f.Store().SetInt("Theme2FLevel", 3);
  auto& panel = f.Open();
  const auto& theme = panel.missionsDetailArr[2];
  for (int m = 0; m < 5; ++m) EXPECT_EQ(Open(theme, m), m <= 3) << m;
  auto label = [&](int m) {
    return theme.missionBtnsArr[static_cast<size_t>(m)]->transform()->Find("Text")->gameObject();
  };
  EXPECT_TRUE(label(3)->ActiveSelf());
  EXPECT_EQ(label(3)->GetComponentInChildren<engine::Text>()->GetText(), "4");
  // A locked button hides its number and carries the lock background instead.
  EXPECT_FALSE(label(4)->ActiveSelf());

  auto image = [&](int m) { return theme.missionBtnsArr[static_cast<size_t>(m)]->GetComponent<engine::Image>(); };
  EXPECT_EQ(image(2)->GetSprite(), panel.unlockBtnBG);
  EXPECT_EQ(image(4)->GetSprite(), panel.lockBtnBG);
  f.Seconds(1);  // half a pulse: towards grey
  // Only the frontier button changes colour; the finished one before it and the locked one after
  // it keep full red.
  EXPECT_LT(image(3)->GetColor().r, 0.8f);
  EXPECT_FLOAT_EQ(image(2)->GetColor().r, 1);
  EXPECT_FLOAT_EQ(image(4)->GetColor().r, 1);
}

TEST(MissionPanelsTest, FrontierOutsideTheMissionsIsClampedWithAWarning) {
  MissionPanelFixture f(1);
  // Five missions give indices 0 to 4, so 9 is brought down to 4. The warning names both the key
  // and the value found.
  f.Store().SetInt("Theme1FLevel", 9);
  auto& panel = f.Open();
  EXPECT_EQ(panel.activeMissions, 4);
  EXPECT_TRUE(f.log.Contains("\"Theme1FLevel\" = 9"));
}

TEST(MissionPanelsTest, PlayWritesTheFrontierUntilCurLevelExistsThenTheSelection) {
  for (bool exists : {false, true}) {
    MissionPanelFixture f(0);
    f.Store().SetInt("Theme0FLevel", 3);
    auto& panel = f.Open();
    // The returning player's progress may not have written "CurLevel" yet.
    if (!exists) f.Store().DeleteKey("CurLevel");
    // Zero is neither the frontier (3) nor the selection (1), so the check below can pass only if
    // OnPlay wrote the key.
    if (exists) f.Store().SetInt("CurLevel", 0);
    panel.SelectLevel(1);
    panel.OnPlay();
    // Mission 1 is selected in both passes, yet with the key missing the frontier, 3, is written
    // instead.
    EXPECT_EQ(f.Store().GetInt("CurLevel"), exists ? 1 : 3);
    f.Frames(1);
    EXPECT_FALSE(f.Shown<MissionSelection>());
    EXPECT_TRUE(f.Shown<Warden::UI::Menu::Downloading>());
  }
}

TEST(MissionPanelsTest, QuickReselectionLeavesOnlyTheSecondBriefing) {
  MissionPanelFixture f(0);
  f.Store().SetInt("Theme0FLevel", 4);
  auto& panel = f.Open();
  panel.SelectLevel(1);
  // The first briefing is still being typed when the second is chosen. If its typing went on, its
  // letters would mix into the text read 4 seconds later.
  f.Seconds(0.3f);
  panel.SelectLevel(2);
  EXPECT_EQ(f.TypedAfter(4), " " + panel.missionsDetailArr[0].missionTargetArr[2]);
}

TEST(MissionPanelsTest, TitleAndBriefingAreTypedOneCharacterAtATime) {
  MissionPanelFixture f(2);
  auto& panel = f.Open();
  f.Seconds(0.1f);
  const std::string partial = panel.themeNameText->GetText();
  // The typed text opens with a space, so more than one character means a letter has appeared, and
  // the full length is the name plus one.
  EXPECT_GT(partial.size(), 1u);
  EXPECT_LT(partial.size(), panel.missionsDetailArr[2].themeName.size() + 1);
  f.Seconds(2);
  EXPECT_EQ(panel.themeNameText->GetText(), " " + panel.missionsDetailArr[2].themeName);
}

TEST(MissionPanelsTest, ReviewIsCalledOnTheSecondSixthAndEleventhShowing) {
  MissionPanelFixture f(0);
  MissionSelection& panel = f.Open();
  std::vector<int> logged;
  // Open has already made the first showing, so hiding and asking again begins at the second.
  for (int showing = 1; showing <= 12; ++showing) {
    if (showing > 1) {
      panel.Hide();
      f.Frames(1);
      // Cleared after the panel is hidden and before it is shown again, so a count of 1 belongs to
      // this showing alone. The log is read with no frame in between, so the review call has to
      // happen during the request itself.
      f.log.Clear();
      Corvid::Events::RequestMisions.Call();
    }
    if (f.log.Count("In-App Review Called") == 1) logged.push_back(showing);
  }
  EXPECT_EQ(logged, (std::vector<int>{2, 6, 11}));
  EXPECT_EQ(f.Store().GetInt("MissionCount"), 12);
}

struct Notice {
  const char* name;
  int (*coins)();           // called in the test: prices come from the weapon table
  std::vector<int> bought;  // WeaponStatus keys written before, by index; empty: shop never opened
  int announced;            // -1: none
};

class NewGunNoticeTest : public ::testing::TestWithParam<Notice> {};

TEST_P(NewGunNoticeTest, AnnouncesTheFirstAffordableUnboughtWeapon) {
  const Notice& n = GetParam();
  MissionPanelFixture f(0);
  f.Store().SetInt("totalCoins", n.coins());
  for (size_t i = 0; i < n.bought.size(); ++i) f.Store().SetInt("WeaponStatus" + std::to_string(i), n.bought[i]);
  auto& panel = f.Open();
  // A copy, because the panel raises the announced weapon's price in its own array.
  const std::vector<int> before = panel.GunsPricesArr;
  // The notice opens between 1.9 and 2.1 seconds after the panel, so the first check proves the
  // delay and the second the result.
  f.Seconds(1.9f);
  EXPECT_FALSE(panel.gunUnlockNotifyPanel->ActiveSelf());
  f.Seconds(0.2f);
  EXPECT_EQ(panel.gunUnlockNotifyPanel->ActiveSelf(), n.announced >= 0);
  // Only the announced weapon goes up by 20000. With -1 no index matches, so every price must stay
  // as it was.
  for (size_t p = 0; p < before.size(); ++p)
    EXPECT_EQ(panel.GunsPricesArr[p], before[p] + (static_cast<int>(p) == n.announced ? 20000 : 0)) << p;
  if (n.announced >= 0) {
    EXPECT_EQ(panel.GunImgHolder->GetSprite(), panel.GunsImgsArr[static_cast<size_t>(n.announced)]);
  }
}

// The coins sit on the edge of the price: exactly weapon 1's price is enough, one coin less is
// not. With no status keys stored, weapon 1 is still the one announced, not weapon 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewGunNoticeTest,
    ::testing::Values(Notice{"ShopNeverOpenedNoCoins", [] { return 0; }, {}, -1},
                      Notice{"ShopNeverOpened", [] { return WeaponPrice(1); }, {}, 1},
                      Notice{"SecondAffordable", [] { return WeaponPrice(1); }, {1, 0, 0}, 1},
                      Notice{"NothingAffordable", [] { return WeaponPrice(1) - 1; }, {1, 0, 0}, -1},
                      Notice{"AllBought", [] { return 100000; }, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The coins would buy weapon 2, but weapon 1 comes first and is announced. That adds 20000 to its
// price in the panel, which outlives Hide, so at the second showing weapon 1 is out of reach and
// weapon 2 is next.
TEST(MissionPanelsTest, AnnouncedWeaponWaitsForTheRaisedPriceWhileTheSceneLives) {
  MissionPanelFixture f(0);
  f.Store().SetInt("totalCoins", WeaponPrice(2));
  f.Store().SetInt("WeaponStatus0", 1);
  auto& panel = f.Open();
  f.Seconds(2.1f);
  ASSERT_EQ(panel.GunImgHolder->GetSprite(), panel.GunsImgsArr[1]);
  panel.Hide();
  f.Frames(1);
  Corvid::Events::RequestMisions.Call();
  f.Seconds(2.1f);
  EXPECT_EQ(panel.GunImgHolder->GetSprite(), panel.GunsImgsArr[2]);  // weapon 1 now costs 20000 more
}

// GET IT leads to the weapon announced, not to the equipped one.
TEST(MissionPanelsTest, TheNoticeOpensTheShopOnTheAnnouncedWeapon) {
  MissionPanelFixture f(0);
  // With weapons 0 and 1 bought, weapon 2 is the first one left and the coins match its price.
  // Weapon 1 is equipped, so a shop that opened on the equipped weapon would show 1 and fail.
  f.Store().SetInt("totalCoins", WeaponPrice(2));
  f.Store().SetInt("WeaponStatus0", 1);
  f.Store().SetInt("WeaponStatus1", 1);
  f.Store().SetInt("SelectedGun", 1);
  auto& panel = f.Open();
  f.Seconds(2.1f);
  ASSERT_TRUE(panel.gunUnlockNotifyPanel->ActiveSelf());
  panel.UnlockNewGun();
  f.Frames(2);
  EXPECT_EQ(f.Find<Warden::UI::Menu::WeaponChoose>().weaponIndex, 2);
}

TEST(MissionPanelsTest, LoadingPercentStartsAtZeroAndNeverShowsAHundred) {
  MissionPanelFixture f(0);
  auto& panel = f.Open();
  panel.OnPlay();
  auto& loading = f.Find<Warden::UI::Menu::Downloading>();
  // Read before any frame runs, so OnPlay itself must set the text to zero.
  EXPECT_EQ(loading.progressText->GetText(), "0%");
  std::string last;
  // The limit of 70 frames keeps a load that never finishes from hanging the test; the check after
  // the loop then fails.
  for (int i = 0; i < 70 && f.engine->Scenes().ActiveScene().BuildIndex() == 0; ++i) {
    f.Frames(1);
    // The scene is checked again after the frame, because the loading screen belongs to the menu
    // scene and its text must not be read once the mission has replaced it.
    if (f.engine->Scenes().ActiveScene().BuildIndex() == 0) last = loading.progressText->GetText();
    EXPECT_NE(last, "100%");
  }
  EXPECT_EQ(f.engine->Scenes().ActiveScene().BuildIndex(), 1);
}

}  // namespace
}  // namespace menutest
