// The daily-rewards ladder and its booking into the coin balance.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "MenuSceneFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/menu/DailyReward.h"
#include "game/menu/DailyRewards.h"

namespace menutest {
namespace {

using Warden::DailyRewards;

// A day number the tests move by hand. Its start value does not matter; the ladder depends on the
// distance between days.
struct Clock {
  int day = 20000;
};

// Makes the rewards read their day from the clock. The function holds a reference, so later
// changes to the clock count at once, and the clock has to live for as long as the rewards may ask
// for the day.
DailyRewards& WithClock(MenuSceneFixture& f, Clock& clock) {
  auto& rewards = f.Find<DailyRewards>();
  rewards.today = [&clock] { return clock.day; };
  return rewards;
}

TEST(DailyRewardsTest, ClaimedRewardRaisesTheBalanceByItsAmountOnce) {
  MenuSceneFixture f;
  f.Store().SetInt("totalCoins", 75);
  f.StartAfterMission(false, false);
  Clock clock;
  auto& rewards = WithClock(f, clock);
  ASSERT_EQ(rewards.ClaimableDay(), 0);
  EXPECT_TRUE(rewards.Claim());
  EXPECT_EQ(f.Store().GetInt("totalCoins"), 75 + rewards.GetReward(0).amount);
  EXPECT_FALSE(rewards.Claim());
  EXPECT_EQ(f.Store().GetInt("totalCoins"), 75 + rewards.GetReward(0).amount);
  // The logged figure is the reward, 100, and not the new balance of 175.
  EXPECT_TRUE(f.log.Contains("coins 100"));
}

// After a claim the button no longer looks like one to press: it says so and greys out; the next
// day it is back as it was.
TEST(DailyRewardsTest, ClaimButtonLooksSpentUntilTheNextDay) {
  MenuSceneFixture f;
  f.StartAfterMission(false, false);
  Clock clock;
  auto& rewards = WithClock(f, clock);
  // The button was set up before the clock was replaced, so it is brought in line with the new day
  // first.
  rewards.Refresh();
  ASSERT_TRUE(rewards.claimButton);
  engine::Button& button = *rewards.claimButton;
  auto caption = [&button] { return button.GetComponentInChildren<engine::Text>(true)->VisibleText(); };
  // The untouched colour is kept to compare with twice: it must differ after the claim and be
  // exactly this again the next day.
  const engine::Color open = button.GetComponent<engine::Image>()->GetColor();
  EXPECT_EQ(caption(), "CLAIM");
  Corvid::Events::RequestDailyReward.Call();
  f.Frames(1);
  button.Click();  // the button itself books the claim
  EXPECT_EQ(f.Store().GetInt("totalCoins"), rewards.GetReward(0).amount);
  EXPECT_FALSE(button.Interactable());
  EXPECT_EQ(caption(), "CLAIMED");
  EXPECT_NE(button.GetComponent<engine::Image>()->GetColor(), open);
  ++clock.day;
  rewards.Refresh();
  EXPECT_TRUE(button.Interactable());
  EXPECT_EQ(caption(), "CLAIM");
  EXPECT_EQ(button.GetComponent<engine::Image>()->GetColor(), open);
}

TEST(DailyRewardsTest, ClaimSurvivesAnImmediateKill) {
  const auto file =
      std::filesystem::temp_directory_path() / ("warden-daily-" + std::to_string(::getpid()) + ".sqlite3");
  std::filesystem::remove(file);
  // The fork comes before any fixture exists, so the child does not inherit an open store or a
  // running engine from the parent.
  const pid_t child = fork();
  if (child == 0) {
    MenuSceneFixture f(PreferenceStore::Open(file));
    f.StartAfterMission(false, false);
    Clock clock;
    WithClock(f, clock).Claim();
    _exit(0);  // killed at once: nothing is closed or flushed
  }
  int status = 0;
  // The parent opens the file only after the child has ended. The status check then tells a child
  // that crashed from a claim that was lost.
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(PreferenceStore::Open(file)->GetInt("totalCoins"), 100);
  std::filesystem::remove(file);
}

TEST(DailyRewardsTest, LadderClimbsOnConsecutiveDaysWrapsAfterSevenAndRestartsAfterAMiss) {
  MenuSceneFixture f;
  f.StartAfterMission(false, false);
  Clock clock;
  auto& rewards = WithClock(f, clock);
  // The clock moves on after each claim, so the seven claims fall on consecutive days and step
  // through rewards 0 to 6.
  for (int day = 0; day < 7; ++day, ++clock.day) {
    EXPECT_EQ(rewards.ClaimableDay(), day);
    rewards.Claim();
  }
  EXPECT_EQ(rewards.ClaimableDay(), 0);  // the eighth day starts a new week
  rewards.Claim();
  ++clock.day;
  EXPECT_EQ(rewards.ClaimableDay(), 1);
  // The last claim is now two days back, so the ladder starts again at 0.
  clock.day += 1;  // a day missed
  EXPECT_EQ(rewards.ClaimableDay(), 0);
  // This puts the clock three days before the last claim. A negative distance restarts the ladder
  // too.
  clock.day -= 5;  // a clock set back
  EXPECT_EQ(rewards.ClaimableDay(), 0);
}

TEST(DailyRewardsTest, NothingIsCreditedWithoutTheMenuManager) {
  MenuSceneFixture f;
  f.StartAfterMission(false, false);
  Clock clock;
  auto& rewards = WithClock(f, clock);
  // With the manager's object inactive nobody books the coins, and the balance has to stay at
  // zero.
  f.engine->FindObjectOfType<Warden::MenuManager>()->gameObject()->SetActive(false);
  rewards.Claim();
  EXPECT_EQ(f.Store().GetInt("totalCoins"), 0);
}

TEST(DailyRewardsTest, PanelShowsOnRequestAndTheClickClosesIt) {
  MenuSceneFixture f;
  f.StartAfterMission(false, false);
  Corvid::Events::RequestDailyReward.Call();
  f.Frames(1);
  ASSERT_TRUE(f.Shown<Warden::DailyReward>());
  f.Find<Warden::DailyReward>().OnClaim();
  // The panel is checked one frame after the claim, as it was after the request that opened it.
  f.Frames(1);
  EXPECT_FALSE(f.Shown<Warden::DailyReward>());
}

}  // namespace
}  // namespace menutest
