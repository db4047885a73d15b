// The weapon shop and the character panel on the real scene.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "MenuSceneFixture.h"
#include "engine/ui/Image.h"
#include "game/core/Events.h"
#include "game/menu/Menu.h"
#include "game/menu/MissionSelection.h"
#include "game/menu/PlayerChoose.h"
#include "game/menu/SimpleRotator.h"
#include "game/menu/TopBarManager.h"
#include "game/menu/WeaponChoose.h"
#include "game/mission/SaveLoad.h"

namespace menutest {
namespace {

using Warden::PlayerChoose;
using Warden::UI::Menu::WeaponChoose;

// Puts the balance into the store before the engine starts, so the shop and the top bar both find
// it when they first read it.
struct ShopFixture : MenuSceneFixture {
  explicit ShopFixture(int coins = 0) { Store().SetInt("totalCoins", coins); }
  template <class Shop>
  Shop& Open(Corvid::Event<>& request) {
    // The menu gets two frames to start before the request, and the request one frame to bring up
    // the panel. The shop returned belongs to the scene and is valid only while the engine lives.
    StartAfterMission(false, false);
    Frames(2);
    request.Call();
    Frames(1);
    return Find<Shop>();
  }
  WeaponChoose& OpenWeapons() { return Open<WeaponChoose>(Corvid::Events::RequestMenuWeapon); }
  PlayerChoose& OpenPlayers() { return Open<PlayerChoose>(Corvid::Events::RequestMenuPlayers); }
};

// Judges the buy button by its image and its first child, not by the active flag of the button
// object itself. The button must have at least one child.
bool BuyVisible(const Warden::ShopPanel& shop) {
  return shop.unlockBtn->GetComponent<engine::Image>()->IsEnabled() &&
         shop.unlockBtn->transform()->Children().front()->gameObject()->ActiveSelf();
}

TEST(ShopsTest, FirstVisitOwnsWeaponZeroAndLocksTheRest) {
  ShopFixture f;
  auto& shop = f.OpenWeapons();
  ASSERT_EQ(shop.weapons.size(), 10u);
  EXPECT_EQ(shop.weapons[0]->Tag(), "TT33");
  for (int n = 0; n < 10; ++n) {
    // The default of -1 tells a status that was never written from a stored 0: the first visit has
    // to write all ten.
    EXPECT_EQ(f.Store().GetInt("WeaponStatus" + std::to_string(n), -1), n == 0 ? 1 : 0) << n;
    EXPECT_EQ(shop.WeaponStatsArr[static_cast<size_t>(n)].WeaponLockImg->ActiveSelf(), n != 0) << n;
  }
  EXPECT_TRUE(shop.equipBtn->ActiveSelf());
  EXPECT_TRUE(shop.unlockedText->ActiveSelf());
  EXPECT_FALSE(BuyVisible(shop));
  EXPECT_TRUE(shop.weaponSelHolder->ActiveSelf());
  EXPECT_EQ(shop.nameText->GetText(), "TT-33");
}

// A refused purchase says on screen how many coins are missing, for a while, and leaves the shelf
// and the balance as they were.
TEST(ShopsTest, BuyingWithoutEnoughCoinsSaysHowManyAreMissing) {
  // The balance is 100, so the missing amount is the price of weapon 1 less 100, worked out below
  // from the same price table.
  ShopFixture f(100);
  auto& shop = f.OpenWeapons();
  f.Seconds(1);
  // A selection takes effect only after a delay, so each test waits before it acts on the new
  // weapon. Unlocking at once would still concern the weapon shown before.
  shop.OnGunSelection(1);
  f.Seconds(0.5f);  // the turntable spins to it
  EXPECT_EQ(shop.shortfallText->GetText(), "");
  shop.OnUnlock();
  EXPECT_EQ(shop.shortfallText->GetText(), fmt::format("Not enough coins: {} more needed", WeaponPrice(1) - 100));
  EXPECT_EQ(f.Store().GetInt("totalCoins"), 100);
  EXPECT_EQ(f.Store().GetInt("WeaponStatus1"), 0);
  // Waits a little past the display time, so the check does not fall on the very frame in which
  // the text is cleared.
  f.Seconds(WeaponChoose::ShortfallSeconds + 0.2f);
  EXPECT_EQ(shop.shortfallText->GetText(), "");
  // Refused again, which brings the message back; the selection that follows must clear it well
  // before its own time is up.
  shop.OnUnlock();
  shop.OnGunSelection(2);  // another item clears it as it shows
  f.Seconds(0.5f);
  EXPECT_EQ(shop.shortfallText->GetText(), "");
}

// The shop and the new-gun notice both list the weapon table's prices.
TEST(ShopsTest, ShopAndNewGunNoticeListTheWeaponTablePrices) {
  ShopFixture f;
  auto& shop = f.OpenWeapons();
  const auto& notice = f.Find<Warden::MissionSelection>().GunsPricesArr;
  // Adding 0u makes the count unsigned, to match size(). Both sizes are asserted because the loop
  // indexes the two lists by the catalog's count.
  ASSERT_EQ(shop.WeaponStatsArr.size(), content::WeaponCatalog::Count + 0u);
  ASSERT_EQ(notice.size(), shop.WeaponStatsArr.size());
  for (int i = 0; i < content::WeaponCatalog::Count; ++i) {
    EXPECT_EQ(shop.WeaponStatsArr[static_cast<size_t>(i)].WeaponPrice, WeaponPrice(i)) << i;
    EXPECT_EQ(notice[static_cast<size_t>(i)], WeaponPrice(i)) << i;
  }
}

TEST(ShopsTest, ExactBalanceBuysOnTheFirstVisitAndOneCoinShortShakes) {
  // Each pass has a fixture of its own. With 0 the balance equals the price and ends at 0; with 1
  // it is one coin less, and the purchase must leave it untouched.
  for (int shortBy : {0, 1}) {
    ShopFixture f(WeaponPrice(1) - shortBy);
    auto& shop = f.OpenWeapons();
    shop.OnGunSelection(1);
    f.Seconds(0.5f);
    ASSERT_FALSE(shop.equipBtn->ActiveSelf());
    ASSERT_TRUE(BuyVisible(shop));
    shop.OnUnlock();
    // The animator needs a frame to enter the state that the refusal asks for.
    f.Frames(1);
    EXPECT_EQ(f.Store().GetInt("totalCoins"), shortBy ? WeaponPrice(1) - 1 : 0);
    EXPECT_EQ(f.Store().GetInt("WeaponStatus1"), shortBy ? 0 : 1);
    EXPECT_EQ(shop.equipBtn->ActiveSelf(), !shortBy);
    EXPECT_EQ(shop.WeaponStatsArr[1].WeaponLockImg->ActiveSelf(), shortBy == 1);
    EXPECT_EQ(shop.animator->GetCurrentStateInfo().IsName("CoinsOutAnim"), shortBy == 1);
    EXPECT_EQ(f.log.Count("Play unlock effect here"), shortBy ? 0 : 1);
  }
}

TEST(ShopsTest, PurchaseCountsTheTopBarDownToTheNewBalance) {
  // The price plus 500 leaves exactly 500 after the purchase.
  ShopFixture f(WeaponPrice(1) + 500);
  auto& shop = f.OpenWeapons();
  // Lets the opening count up to the balance finish first, so that the text read at the end comes
  // from the countdown after the purchase.
  f.Seconds(3);
  shop.OnGunSelection(1);
  f.Seconds(0.5f);
  shop.OnUnlock();
  f.Seconds(1.5f);
  EXPECT_EQ(shop.topBar->totalCoinsText->GetText(), "500");
}

TEST(ShopsTest, BackKeepsTheEquippedWeaponAndEquipStoresTheShownOne) {
  for (bool equip : {false, true}) {
    ShopFixture f;
    // Weapon 0 is equipped and weapon 2 is owned as well, so both passes start from the same state
    // and differ only in the button pressed.
    f.Store().SetInt("SelectedGun", 0);
    Warden::SaveLoad::SetWeaponTag("TT33");
    f.Store().SetInt("WeaponStatus0", 1);
    f.Store().SetInt("WeaponStatus2", 1);
    auto& shop = f.OpenWeapons();
    shop.OnGunSelection(2);
    f.Seconds(0.5f);
    // Back is pressed while weapon 2 is on show: having looked at it must not change the stored
    // index or the stored tag.
    equip ? shop.OnEquip() : shop.OnBack();
    // The panel is still there after 0.9 s and gone after 1.1 s, so it closes about one second
    // after the button.
    f.Seconds(0.9f);
    EXPECT_TRUE(f.Shown<WeaponChoose>());
    f.Seconds(0.2f);
    EXPECT_FALSE(f.Shown<WeaponChoose>());
    EXPECT_TRUE(f.Shown<Warden::Menu>());
    EXPECT_FALSE(shop.weaponSelHolder->ActiveSelf());
    EXPECT_EQ(f.Store().GetInt("SelectedGun"), equip ? 2 : 0);
    EXPECT_EQ(Warden::SaveLoad::WeaponTag(), equip ? "M4A1" : "TT33");
  }
}

TEST(ShopsTest, EachTapAppliesItsOwnIndexSoTheLastTapWins) {
  ShopFixture f;
  auto& shop = f.OpenWeapons();
  // The second tap comes 0.2 s after the first. At 0.45 s the first has been applied and the
  // second has not; at 0.65 s the second has been too. A tap thus takes effect more than 0.25 s
  // and at most 0.45 s after it is made, and a later tap does not cancel an earlier one.
  shop.OnGunSelection(4);
  // The turntable spins at 15 while a selection is pending and drops back to 1 once the last one
  // has been applied.
  EXPECT_EQ(shop.rotator->speedRot, 15);
  f.Seconds(0.2f);
  shop.OnGunSelection(7);
  f.Seconds(0.25f);
  EXPECT_EQ(shop.weaponIndex, 4);
  f.Seconds(0.2f);
  EXPECT_EQ(shop.weaponIndex, 7);
  EXPECT_EQ(shop.nameText->GetText(), "P90");
  EXPECT_EQ(shop.rotator->speedRot, 1);
  EXPECT_TRUE(shop.weapons[7]->ActiveSelf());
  EXPECT_FALSE(shop.weapons[4]->ActiveSelf());
}

TEST(ShopsTest, StatBarsSettleNearTheShownWeapon) {
  ShopFixture f;
  auto& shop = f.OpenWeapons();
  // Weapon 9 is shown first, so the bars have to travel from its values to those of weapon 8. They
  // only come near their target, hence the tolerance of 0.08.
  shop.OnGunSelection(9);
  f.Seconds(0.6f);
  shop.OnGunSelection(8);
  f.Seconds(2.5f);
  const auto& stats = shop.WeaponStatsArr[8].WeaponStat;
  EXPECT_NEAR(shop.damageBar->FillAmount(), stats.damage, 0.08f);
  EXPECT_NEAR(shop.clipSizeBar->FillAmount(), stats.clipSize, 0.08f);
}

TEST(ShopsTest, ReentryStartsOnTheEquippedWeaponAndABadIndexIsClamped) {
  for (int stored : {5, 99}) {
    ShopFixture f;
    f.Store().SetInt("SelectedGun", stored);
    auto& shop = f.OpenWeapons();
    // The ten weapons have indices 0 to 9: a stored 5 stays 5, and 99 becomes 9. Only the value
    // out of range may leave a warning in the log.
    EXPECT_EQ(shop.weaponIndex, std::min(stored, 9));
    EXPECT_EQ(f.log.Contains("\"SelectedGun\" = 99"), stored == 99);
  }
}

TEST(ShopsTest, CharacterPanelKeepsTheModelStillAtYaw200) {
  ShopFixture f;
  auto& shop = f.OpenPlayers();
  f.Seconds(0.3f);
  EXPECT_EQ(shop.rotator->speedRot, 0);
  // Turned away by hand, so a yaw of 200 afterwards shows that the selection put it back.
  shop.rotator->transform()->SetEulerAngles({0, 30, 0});
  shop.OnPlayerSelection(2);
  EXPECT_EQ(shop.rotator->speedRot, 15);
  f.Seconds(0.5f);
  EXPECT_EQ(shop.rotator->speedRot, 0);
  EXPECT_NEAR(shop.rotator->transform()->EulerAngles().y, 200, 0.01f);
  // A drag does not turn a turntable at speed 0.
  f.engine->GetService<engine::Input>().Feed().FingerDown(1, {400, 300});
  f.Frames(1);
  // Moves the finger 200 pixels sideways, with a frame in between so that the press and the move
  // are seen separately.
  f.engine->GetService<engine::Input>().Feed().FingerMove(1, {600, 300});
  f.Frames(1);
  EXPECT_NEAR(shop.rotator->transform()->EulerAngles().y, 200, 0.01f);
}

TEST(ShopsTest, CharacterFirstVisitLogsEachLockAndBuysAtExactBalance) {
  // Exactly the price of character 1 and half that of character 2, so one balance serves both the
  // refusal and the purchase.
  ShopFixture f(3000);
  auto& shop = f.OpenPlayers();
  EXPECT_EQ(f.log.Count("first time locked"), 3);
  EXPECT_EQ(f.Store().GetInt("PlayerStatus0", -1), 1);
  EXPECT_FALSE(shop.playersLockImgs[0]->ActiveSelf());
  EXPECT_TRUE(shop.playersLockImgs[1]->ActiveSelf());
  EXPECT_TRUE(shop.equipBtn->ActiveSelf());
  shop.OnPlayerSelection(2);
  f.Seconds(0.5f);
  shop.OnUnlock();  // 6000: short
  f.Frames(1);
  EXPECT_TRUE(shop.animator->GetCurrentStateInfo().IsName("outOfCoinsAnim"));
  EXPECT_EQ(f.Store().GetInt("PlayerStatus2"), 0);
  // The refusal took no coins, so the whole 3000 is still there for this purchase, which brings
  // the balance to 0.
  shop.OnPlayerSelection(1);
  f.Seconds(0.5f);
  shop.OnUnlock();
  EXPECT_EQ(f.Store().GetInt("PlayerStatus1"), 1);
  EXPECT_EQ(f.Store().GetInt("totalCoins"), 0);
  EXPECT_TRUE(shop.equipBtn->ActiveSelf());
}

TEST(ShopsTest, CharacterBackKeepsThePlayerIndexAndEquipStoresTheShownOne) {
  for (bool equip : {false, true}) {
    ShopFixture f;
    // Characters 0 and 2 are owned from the start. No index is stored, so keeping the old choice
    // after Back reads as 0.
    f.Store().SetInt("PlayerStatus0", 1);
    f.Store().SetInt("PlayerStatus2", 1);
    auto& shop = f.OpenPlayers();
    shop.OnPlayerSelection(2);
    f.Seconds(0.5f);
    equip ? shop.OnEquip() : shop.OnBack();
    f.Seconds(1.1f);
    EXPECT_FALSE(f.Shown<PlayerChoose>());
    EXPECT_FALSE(shop.playerSelHolder->ActiveSelf());
    EXPECT_EQ(Warden::SaveLoad::PlayerIndex(), equip ? 2 : 0);
  }
}

}  // namespace
}  // namespace menutest
