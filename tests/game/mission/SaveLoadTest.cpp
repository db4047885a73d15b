#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "game/mission/SaveLoad.h"
#include "game/mission/StatusKeys.h"

using namespace Warden;
using engine::PreferenceStore;

namespace {

// Each test runs on a fresh in-memory store, restored afterwards.
struct SaveLoadTest : ::testing::Test {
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

TEST(StatusKeys, IndexIsWrittenInDecimalWithoutLeadingZeros) {
  EXPECT_EQ(StatusKeys::WeaponStatus(0), "WeaponStatus0");
  EXPECT_EQ(StatusKeys::WeaponStatus(7), "WeaponStatus7");
  EXPECT_EQ(StatusKeys::WeaponStatus(12), "WeaponStatus12");
  EXPECT_EQ(StatusKeys::PlayerStatus(0), "PlayerStatus0");
}
