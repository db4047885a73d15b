// The top bar's profile and coin counting, and the settings panel, on the real scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuSceneFixture.h"
#include "game/core/Events.h"
#include "game/menu/MenuManager.h"
#include "game/menu/Settings.h"
#include "game/menu/TopBarManager.h"
#include "game/mission/SaveLoad.h"

namespace menutest {
namespace {

using Warden::TopBarManager;

TEST(TopBarTest, WithoutANicknameShowsBotAndTheFirstAvatar) {
  MenuSceneFixture f;
  // A picture is stored but no name: the stored picture must be ignored until there is a name to
  // go with it.
  f.Store().SetInt("avatar", 2);
  f.Start();
  auto& bar = f.Find<TopBarManager>();
  EXPECT_EQ(bar.usernameText->GetText(), "Bot");
  EXPECT_EQ(bar.avatarHolder->GetSprite(), bar.avatarsArr[0]);
  // Writing to the store does not redraw the bar; the call to UpdateUserProfile does. With a name
  // present, the picture stored earlier, number 2, is used as well.
  f.Store().SetString("nickname", "Viper");
  bar.UpdateUserProfile();
  EXPECT_EQ(bar.usernameText->GetText(), "Viper");
  EXPECT_EQ(bar.avatarHolder->GetSprite(), bar.avatarsArr[2]);
}

TEST(TopBarTest, StoredAvatarOutsideThePicturesIsClampedWithAWarning) {
  MenuSceneFixture f;
  // A negative index would reach before the first picture, so it is raised to 0, and the warning
  // names both the key and the value found.
  f.Store().SetInt("avatar", -4);
  f.StartAfterMission(false, false);
  auto& bar = f.Find<TopBarManager>();
  EXPECT_EQ(bar.avatarHolder->GetSprite(), bar.avatarsArr[0]);
  EXPECT_TRUE(f.log.Contains("\"avatar\" = -4"));
}

TEST(TopBarTest, BalanceCountsUpFromZeroWhenTheBarStarts) {
  MenuSceneFixture f;
  f.Store().SetInt("totalCoins", 700);
  f.StartAfterMission(false, false);
  auto& bar = f.Find<TopBarManager>();
  // The text stays at 0 for the first 1.4 s, is on its way at 1.8 s and has arrived by 2.8 s. The
  // middle check only asks for a value between the ends, since the exact one depends on the frame.
  f.Seconds(1.4f);
  EXPECT_EQ(bar.totalCoinsText->GetText(), "0");
  f.Seconds(0.4f);
  const int midway = std::stoi(bar.totalCoinsText->GetText());
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 700);
  f.Seconds(1);
  EXPECT_EQ(bar.totalCoinsText->GetText(), "700");
}

TEST(TopBarTest, FreeCoinsOf200AtStepTwoCountFrom50To250AndLabel300) {
  MenuSceneFixture f;
  f.Store().SetInt("totalCoins", 50);
  f.StartAfterMission(false, false);
  auto& bar = f.Find<TopBarManager>();
  // Waits until the opening count has ended at 50; the two counts would otherwise mix.
  f.Seconds(3);
  ASSERT_EQ(bar.totalCoinsText->GetText(), "50");
  bar.GrantFreeCoinsByAd(200, 2);
  // The store has the full 50 + 200 = 250 at once; only the text catches up later, and it has not
  // moved yet after 0.45 s.
  EXPECT_EQ(f.Store().GetInt("totalCoins"), 250);
  EXPECT_EQ(bar.coinsAmountTopBarText->GetText(), "300");
  f.Seconds(0.45f);
  EXPECT_EQ(bar.totalCoinsText->GetText(), "50");
  // Collects the different values shown over 90 frames, beginning with 50. A value that stays for
  // several frames is entered once, so the size of the list is the number of visible steps.
  std::vector<int> shown{50};
  for (int i = 0; i < 90; ++i) {
    f.Frames(1);
    const int value = std::stoi(bar.totalCoinsText->GetText());
    if (shown.empty() || shown.back() != value) shown.push_back(value);
  }
  ASSERT_GT(shown.size(), 2u);
  // The first change must land strictly between the two balances, which a jump straight to 250
  // would not do.
  EXPECT_GT(shown[1], 50);
  EXPECT_LT(shown[1], 250);
  EXPECT_EQ(shown.back(), 250);
  // The count may not step back at any point.
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_GE(shown.size(), 50u);  // about one step per frame over 1 s
}

TEST(TopBarTest, StepZeroLeavesTheLabelsAndABalanceSpentToZeroReadsZero) {
  MenuSceneFixture f;
  f.Store().SetInt("totalCoins", 40);
  f.StartAfterMission(false, false);
  auto& bar = f.Find<TopBarManager>();
  f.Seconds(3);
  const std::string label = bar.coinsAmountTopBarText->GetText();
  // Step 0 leaves the label alone but still pays: 40 + 10 gives the 50 checked below.
  bar.GrantFreeCoinsByAd(10, 0);
  EXPECT_EQ(bar.coinsAmountTopBarText->GetText(), label);
  f.Seconds(2);
  EXPECT_EQ(bar.totalCoinsText->GetText(), "50");
  // The store is changed behind the bar's back, so the bar has to be told to count again. Zero is
  // an edge case of its own: the text must reach "0" and not stay at 50.
  f.Store().SetInt("totalCoins", 0);
  bar.UpdateTotalCoins();
  f.Seconds(2);
  EXPECT_EQ(bar.totalCoinsText->GetText(), "0") << "the spent balance still showed";
}

TEST(TopBarTest, TheDailyRewardRedrawsTheBalance) {
  MenuSceneFixture f;
  f.Store().SetInt("totalCoins", 40);
  f.StartAfterMission(false, false);
  auto& bar = f.Find<TopBarManager>();
  f.Seconds(3);
  ASSERT_EQ(bar.totalCoinsText->GetText(), "40");
  f.Find<Warden::MenuManager>().OnClaimPrizeDailyRewards(0);
  f.Seconds(2);
  // The size of the reward is not fixed here. The text must match the store, and the store must
  // have grown, so a reward of nothing fails as well.
  EXPECT_EQ(bar.totalCoinsText->GetText(), std::to_string(f.Store().GetInt("totalCoins")));
  EXPECT_GT(f.Store().GetInt("totalCoins"), 40);
}

TEST(SettingsTest, AutoShootTogglesBackAndStoresEachTime) {
  MenuSceneFixture f;
  f.StartAfterMission(false, false);
  f.Frames(2);
  Corvid::Events::RequestMenuSettings.Call();
  f.Frames(1);
  auto& settings = f.Find<Warden::Settings>();
  ASSERT_TRUE(Warden::SaveLoad::IsAutoShoot());  // on for a player who never chose
  EXPECT_TRUE(settings.checkImg->ActiveSelf());
  settings.OnAutoshootValueChanged();
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(f.Store().GetInt("AutoShot", -1), 0);
  EXPECT_FALSE(settings.checkImg->ActiveSelf());
  settings.OnAutoshootValueChanged();
  EXPECT_EQ(f.Store().GetInt("AutoShot", -1), 1);
  EXPECT_TRUE(settings.checkImg->ActiveSelf());
}

TEST(SettingsTest, SlidersShowAndStoreTheSensitivitiesAndBackCloses) {
  MenuSceneFixture f;
  // Stored before the engine starts, so the first slider has to show it. The other slider has
  // nothing stored and shows its default of 25.
  f.Store().SetFloat("TouchS", 55);
  f.StartAfterMission(false, false);
  f.Frames(2);
  Corvid::Events::RequestMenuSettings.Call();
  f.Frames(1);
  auto& settings = f.Find<Warden::Settings>();
  EXPECT_FLOAT_EQ(settings.touchpadSensitivitySlider->Value(), 55);
  EXPECT_FLOAT_EQ(settings.touchpadAimingSensitivitySlider->Value(), 25);
  // Setting the slider stores the value at once; the check comes before the panel is closed.
  settings.touchpadAimingSensitivitySlider->SetValue(30);
  EXPECT_FLOAT_EQ(f.Store().GetFloat("TouchAS"), 30);
  settings.OnBack();
  // The panel stays active while it closes: it is still shown after 0.6 s and gone by 0.8 s.
  f.Seconds(0.6f);
  EXPECT_TRUE(f.Shown<Warden::Settings>());
  f.Seconds(0.2f);
  EXPECT_FALSE(f.Shown<Warden::Settings>());
}

// A choice made in the settings outlives the run: the menu turns automatic fire on only for a
// player who never chose.
TEST(SettingsTest, AutoShootOffSurvivesARestart) {
  MenuSceneFixture f;
  f.Start();
  EXPECT_TRUE(Warden::SaveLoad::IsAutoShoot()) << "a new player starts with it on";
  // Setting it to off also stores a value, and that is what marks the player as one who has
  // chosen.
  Warden::SaveLoad::SetIsAutoShoot(false);
  // Only the engine goes. The fixture and its store remain, so the next start finds the choice.
  f.engine.reset();
  f.StartAfterMission(false, false);  // the menu shows again
  f.Seconds(1);
  EXPECT_FALSE(Warden::SaveLoad::IsAutoShoot());
  Warden::MenuManager::isFirstTime = true;  // a new process
  f.engine.reset();
  f.Start();
  f.Seconds(1);
  EXPECT_FALSE(Warden::SaveLoad::IsAutoShoot());
}

}  // namespace
}  // namespace menutest
