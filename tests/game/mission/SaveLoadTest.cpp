/*
 * Checks the saved settings, the coin balance, the top bar's count and the status key names. The
 * store tests work from both ends: some write through SaveLoad and read the raw key, others plant
 * a raw value and read it through SaveLoad or CoinBalance, with LogCapture counting warnings.
 * Those calls use the current store, which the fixture swaps for each test; the last two tests
 * work on plain values and need no store.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/menu/CoinCounter.h"
#include "game/mission/CoinBalance.h"
#include "game/mission/SaveLoad.h"
#include "game/mission/StatusKeys.h"

using namespace Warden;
using engine::PreferenceStore;

namespace {

// Each test runs on a fresh in-memory store, restored afterwards.
struct SaveLoadTest : ::testing::Test {
  // SetCurrent hands back the store it replaces; holding it here keeps it alive until TearDown
  // puts it back.
  std::unique_ptr<PreferenceStore> previous;
  void SetUp() override { previous = PreferenceStore::SetCurrent(PreferenceStore::OpenInMemory()); }
  void TearDown() override { PreferenceStore::SetCurrent(std::move(previous)); }
  PreferenceStore& Store() { return PreferenceStore::Current(); }
};

}  // namespace

TEST_F(SaveLoadTest, FreshInstallReadsTheDefaults) {
  EXPECT_EQ(SaveLoad::PlayerNickname(), "");
  EXPECT_EQ(SaveLoad::PlayerAvatar(), 0);
  EXPECT_EQ(SaveLoad::WeaponTag(), "");
  EXPECT_EQ(SaveLoad::PlayerIndex(), 0);
  EXPECT_EQ(SaveLoad::TouchpadSensitivity(), 40.0f);
  EXPECT_EQ(SaveLoad::TouchpadAimingSensitivity(), 25.0f);
  EXPECT_FALSE(SaveLoad::IsAutoShoot());
}

// The key strings are the saved format: renaming one would leave values already saved under the
// old name unread.
TEST_F(SaveLoadTest, PropertiesWriteTheirOwnKeys) {
  SaveLoad::SetPlayerNickname("Ann");
  SaveLoad::SetPlayerAvatar(3);
  SaveLoad::SetWeaponTag("TT33");
  SaveLoad::SetPlayerIndex(2);
  SaveLoad::SetTouchpadSensitivity(55.5f);
  SaveLoad::SetTouchpadAimingSensitivity(12);
  SaveLoad::SetIsAutoShoot(true);
  EXPECT_EQ(Store().GetString("nickname"), "Ann");
  EXPECT_EQ(Store().GetInt("avatar"), 3);
  EXPECT_EQ(Store().GetString("Weapon"), "TT33");
  EXPECT_EQ(Store().GetInt("Player"), 2);
  EXPECT_EQ(Store().GetFloat("TouchS"), 55.5f);
  EXPECT_EQ(Store().GetFloat("TouchAS"), 12.0f);
  EXPECT_EQ(Store().GetInt("AutoShot"), 1);
  SaveLoad::SetIsAutoShoot(false);
  EXPECT_EQ(Store().GetInt("AutoShot"), 0);
}

TEST_F(SaveLoadTest, AutoShootIsOnOnlyForExactlyOne) {
  for (int stored : {0, 2, -1, 11, 100}) {
    Store().SetInt("AutoShot", stored);
    EXPECT_FALSE(SaveLoad::IsAutoShoot()) << stored;
  }
  Store().SetInt("AutoShot", 1);
  EXPECT_TRUE(SaveLoad::IsAutoShoot());
}

// 1 MB of nickname once took 0.8 s a frame to draw in the menu.
TEST_F(SaveLoadTest, AStoredNicknameLongerThanTheFieldIsCutWithAWarning) {
  Store().SetString("nickname", std::string(1 << 20, 'n'));
  engine::LogCapture log;
  EXPECT_EQ(SaveLoad::PlayerNickname(), std::string(SaveLoad::NicknameLimit, 'n'));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  Store().SetString("nickname", "\xc3\xa9" + std::string(20, 'e'));  // cut by characters, not bytes
  // The first letter is two bytes but one character, so 21 characters are cut to NicknameLimit
  // characters, which take NicknameLimit + 1 bytes.
  EXPECT_EQ(SaveLoad::PlayerNickname(), "\xc3\xa9" + std::string(SaveLoad::NicknameLimit - 1, 'e'));
  Store().SetString("nickname", "Ann");
  EXPECT_EQ(SaveLoad::PlayerNickname(), "Ann");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

// 2 147 483 000 coins plus a payout once became -2 147 483 171.
TEST_F(SaveLoadTest, CoinBalancesSaturateAndStoredValuesOutOfRangeAreHeldWithAWarning) {
  struct Case {
    long long stored;
    int add;
    int read;  // the balance read before adding
    int after;
  };
  constexpr int Max = CoinBalance::Max;
  // 2147483000 is read as Max, so adding 1125 stays there. -50 is read as 0 and the 10 is added to
  // that, not to the stored value, giving 10. 500 - 800 would be -300 and ends at 0.
  const Case cases[] = {
      {2147483000, 1125, Max, Max}, {INT_MAX, 0, Max, Max},   {Max - 100, 1125, Max - 100, Max}, {-50, 10, 0, 10},
      {500, -800, 500, 0},          {1000, 1125, 1000, 2125},
  };
  for (const Case& c : cases) {
    Store().SetInt("totalCoins", static_cast<int>(c.stored));
    engine::LogCapture log;
    EXPECT_EQ(CoinBalance::Read(), c.read) << c.stored;
    // Counted before Add, so it covers the one Read; a warning is due exactly when the value read
    // differs from the stored one.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.read == c.stored ? 0 : 1) << c.stored;
    EXPECT_EQ(CoinBalance::Add(c.add), c.after) << c.stored;
    EXPECT_EQ(Store().GetInt("totalCoins"), c.after) << c.stored;
  }
  // A price above the balance is refused whole, not paid in part; one equal to it is allowed.
  Store().SetInt("totalCoins", 100);
  EXPECT_FALSE(CoinBalance::Spend(150));
  EXPECT_EQ(CoinBalance::Read(), 100);
  EXPECT_TRUE(CoinBalance::Spend(100));
  EXPECT_EQ(CoinBalance::Read(), 0);
}

// At a balance of INT_MAX the top bar's count once wrapped and spun through random values.
TEST(CoinCounter, StepsNeverWrapAndSettleOnTheTarget) {
  struct Case {
    int current, target;
    float duration, frame;
    int next;
  };
  // 7 over 0.5 s is 7 ÷ 30 = 0.23 a frame, raised to 1; 600 over 1 s is 10 a frame. From INT_MAX -
  // 5 the step is far more than the 5 left, so it stops on the target.
  const Case cases[] = {
      {0, 7, 0.5f, 1 / 60.f, 1},  // at least one a frame
      {0, 600, 1, 1 / 60.f, 10},  // target ÷ (duration ÷ frame)
      {INT_MAX - 5, INT_MAX, 0.7f, 1 / 60.f, INT_MAX},
      {0, INT_MAX, 0.01f, 1, INT_MAX},  // a step beyond an int
      {0, 500, 0, 1 / 60.f, 500},       // no time to count
      {3, 500, 1, 0, 4},                // a paused frame still counts one
  };
  for (const Case& c : cases)
    EXPECT_EQ(CoinCounter::Step(c.current, c.target, c.duration, c.frame), c.next) << c.current << " to " << c.target;
  // INT_MAX over about 42 frames is some 51 million a frame, so the limit of 100 merely bounds the
  // loop. A sum that wrapped would be negative and fail the greater-than check.
  int shown = 0;
  for (int frame = 0; frame < 100 && shown < INT_MAX; ++frame) {
    const int next = CoinCounter::Step(shown, INT_MAX, 0.7f, 1 / 60.f);
    ASSERT_GT(next, shown);
    shown = next;
  }
  EXPECT_EQ(shown, INT_MAX);
}

// Zero is the edge case: it must give one digit, not an empty suffix.
TEST(StatusKeys, IndexIsWrittenInDecimalWithoutLeadingZeros) {
  EXPECT_EQ(StatusKeys::WeaponStatus(0), "WeaponStatus0");
  EXPECT_EQ(StatusKeys::WeaponStatus(7), "WeaponStatus7");
  EXPECT_EQ(StatusKeys::WeaponStatus(12), "WeaponStatus12");
  EXPECT_EQ(StatusKeys::PlayerStatus(0), "PlayerStatus0");
}
