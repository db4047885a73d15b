/*
 * Tests the weapon menu in its desktop and touch forms on one scene template that differs only in
 * the chooser and button types. The scene builds a chooser with two buttons, saves TT33 as the
 * menu's weapon and records swap and drop requests as text. A test fills the player's slots, calls
 * Ready so that the chooser subscribes, and sends the start request to open it. Pointer moves,
 * presses and passing time then lead to requests, which are read back from the log.
 */
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/hud/WeaponChooseButtonMobile.h"
#include "game/hud/WeaponChooseDesktop.h"
#include "game/hud/WeaponChooseMobile.h"
#include "game/hud/WeaponIcons.h"
#include "game/mission/SaveLoad.h"
#include "tests/game/hud/HudFixture.h"

namespace hudtest {
namespace {

using Corvid::Events;

// Records the swap and drop requests.
struct Requests {
  // Shared by all tests because the handlers are static, so the scene's constructor empties it.
  static inline std::vector<std::string> log;
  static void Swap(int slot) { log.push_back("swap " + std::to_string(slot)); }
  static void Drop(int slot) { log.push_back("drop " + std::to_string(slot)); }
};

template <class Chooser, class Button>
struct ChooserScene : HudFixture {
  // Built before the constructor's body runs, so the weapon tag is saved after the chooser exists
  // but before Ready can wake it.
  Chooser* chooser = Make();

  ChooserScene() {
    Requests::log.clear();
    subscriptions.Add(Events::SwapWeaponRequested, &Requests::Swap);
    subscriptions.Add(Events::DropWeaponRequested, &Requests::Drop);
    Warden::SaveLoad::SetWeaponTag("TT33");
  }
  // Everything is filled in while the chooser is inactive. The icon and the two texts do not
  // receive the pointer, so the whole 180 by 90 area of a button acts as one target.
  Chooser* Make() {
    GameObject* g = Ui("Chooser", {0, 0}, {400, 100});
    g->SetActive(false);
    auto* c = g->AddComponent<Chooser>();
    auto icons = std::make_shared<Warden::WeaponIcons>();
    icons->weaponIconInfos = {{{"pistol", {0, 0, 8, 4}}, "TT33"}, {{"rifle", {0, 0, 8, 4}}, "AK"}};
    c->weaponIcons = icons;
    for (float x : {-100.0f, 100.0f}) {
      GameObject* b = Ui("Button", {x, 0}, {180, 90}, g);
      b->AddComponent<Image>();
      auto* button = b->AddComponent<Button>();
      button->spriteButton = {"normal", {0, 0, 4, 4}};
      button->spriteButtonSelected = {"selected", {0, 0, 4, 4}};
      button->imageWeapon = Picture("Icon", {0, 0}, {80, 30}, b);
      button->imageWeapon->SetReceivesPointer(false);
      button->textInfo = Ui("Info", {0, -30}, {80, 20}, b)->AddComponent<Text>();
      button->textName = Ui("Name", {0, 30}, {80, 20}, b)->AddComponent<Text>();
      button->textInfo->SetReceivesPointer(false);
      button->textName->SetReceivesPointer(false);
      c->buttons.emplace_back(button);
    }
    return c;
  }
  // The cast is unchecked and holds because Make puts nothing but Button objects in the list.
  Button& B(int i) { return static_cast<Button&>(*chooser->buttons[i].Get()); }
  bool Visible() const { return chooser->gameObject()->ActiveSelf(); }
  // Repeats the x positions used in Make; the two must be changed together.
  static Vector2 At(int i) { return Screen({i == 0 ? -100.0f : 100.0f, 0}); }
};

using Chooser = ChooserScene<Warden::WeaponChooseDesktop, Warden::WeaponChooseButton>;
using MobileChooser = ChooserScene<Warden::WeaponChooseMobile, Warden::WeaponChooseButtonMobile>;

// The first button shows the saved weapon although it sits in slot 2, and its buttonID is that
// slot, not the button's position. The totals are 12 + 60 = 72 and 30 + 90 = 120.
TEST_F(Chooser, FillsTheMenuWeaponAndSlotOne) {
  Weapon("AK", 30, 90, 1);
  Weapon("TT33", 12, 60, 2);
  Ready();
  Events::WeaponChooseStartRequest.Call();
  ASSERT_TRUE(Visible());
  EXPECT_EQ(B(0).textInfo->GetText(), "72") << "magazine + reserve";
  EXPECT_EQ(B(0).textName->GetText(), "TT33");
  EXPECT_EQ(B(0).imageWeapon->GetSprite().Texture, "pistol");
  EXPECT_EQ(B(0).imageWeapon->GetColor().a, 1);
  EXPECT_EQ(B(0).buttonID, 2) << "the slot holding the menu's weapon";
  EXPECT_EQ(B(1).textInfo->GetText(), "120");
  EXPECT_EQ(B(1).imageWeapon->GetSprite().Texture, "rifle");
  EXPECT_EQ(B(1).buttonID, 1);
  EXPECT_EQ(B(0).buttonImage->GetSprite(), B(0).spriteButton) << "nothing under the pointer, nothing highlighted";
  EXPECT_EQ(B(1).buttonImage->GetSprite(), B(1).spriteButton);
}

TEST_F(Chooser, WithOneWeaponTheSecondButtonIsEmptyAndAnEmptyTagChangesNothing) {
  Weapon("TT33", 12, 60, 0);
  Ready();
  Events::WeaponChooseStartRequest.Call();
  EXPECT_EQ(B(0).buttonID, 0);
  // -1 marks a button with no slot behind it.
  EXPECT_EQ(B(1).buttonID, -1);
  EXPECT_EQ(B(1).textInfo->GetText(), "");
  EXPECT_EQ(B(1).textName->GetText(), "");
  EXPECT_FALSE(B(1).imageWeapon->GetSprite().IsValid());
  EXPECT_EQ(B(1).imageWeapon->GetColor().a, 0);

  // Without a saved tag the update leaves the button alone, so it still reads 72 although only the
  // 12 in the magazine remain.
  Warden::SaveLoad::SetWeaponTag("");
  player->weaponSettings.AllWeapons[0]->BulletsAmount = 0;
  chooser->UpdateButtonsInfo();
  EXPECT_EQ(B(0).textInfo->GetText(), "72");
}

TEST_F(Chooser, DesktopSwapsToTheHoveredSlotWhenItCloses) {
  Weapon("TT33", 12, 60, 0);
  Weapon("AK", 30, 90, 1);
  Ready();
  Events::WeaponChooseStartRequest.Call();
  Pointers().PointerMove(EventSystem::MouseId, At(1));
  EXPECT_EQ(chooser->selectedButtonId, 1);
  EXPECT_EQ(B(1).buttonImage->GetSprite(), B(1).spriteButtonSelected) << "highlighted";
  Events::WeaponChooseFinishRequest.Call();
  EXPECT_EQ(Requests::log, std::vector<std::string>{"swap 1"});
  Events::WeaponChooseStartRequest.Call();
  Pointers().PointerMove(EventSystem::MouseId, At(0));
  // The pointer crosses the first button and then leaves it, which must clear the choice. Closing
  // still sends a request, with -1 for no slot.
  Pointers().PointerMove(EventSystem::MouseId, Screen({0, 300}));
  Events::WeaponChooseFinishRequest.Call();
  EXPECT_EQ(Requests::log.back(), "swap -1") << "nothing under the pointer";
}

TEST_F(Chooser, DesktopStaysClosedForAStartRequestWhileTheCursorIsLocked) {
  Weapon("TT33", 12, 60, 0);
  Ready();
  engine->GetService<Input>().SetCursorLockState(CursorLockMode::Locked);
  Events::WeaponChooseStartRequest.Call();
  EXPECT_FALSE(Visible()) << "the mission's opening request";
  engine->GetService<Input>().SetCursorLockState(CursorLockMode::None);
  Events::WeaponChooseStartRequest.Call();
  EXPECT_TRUE(Visible()) << "the choose key frees the cursor first";
}

TEST_F(MobileChooser, AShortPressSwapsAndAOneSecondHoldDropsOnce) {
  Weapon("TT33", 12, 60, 0);
  Weapon("AK", 30, 90, 1);
  Ready();
  Events::WeaponChooseStartRequest.Call();
  ASSERT_TRUE(Visible());
  Frames(1);
  Pointers().PointerDown(1, At(1));
  // One frame is 0.01 s, so this stops one frame short of the second that turns a press into a
  // drop.
  Frames(99);  // 0.99 s
  Pointers().PointerUp(1, At(1));
  EXPECT_EQ(Requests::log, std::vector<std::string>{"swap 1"}) << "released before a second: a click";
  Frames(2);
  EXPECT_FALSE(Visible());
  // 50 frames of 0.01 s are the half second after which the hidden bar returns.
  Frames(50);
  EXPECT_TRUE(Visible()) << "back half a second later";

  Requests::log.clear();
  Pointers().PointerDown(1, At(0));
  // One frame more than a full second, so that rounding in the summed frame times cannot leave the
  // hold just short.
  Frames(101);
  EXPECT_EQ(Requests::log, std::vector<std::string>{"drop 0"});
  Frames(100);  // long enough for the bar to hide and come back under the finger
  EXPECT_TRUE(Visible());
  // The finger has been down since before the drop, so lifting it must not count as a click on the
  // bar that came back.
  Pointers().PointerUp(1, At(0));
  EXPECT_EQ(Requests::log, std::vector<std::string>{"drop 0"}) << "held longer, still one drop and no swap";
  Pointers().PointerDown(1, At(0));
  Pointers().PointerUp(1, At(0));
  EXPECT_EQ(Requests::log.back(), "swap 0") << "the fresh bar takes a new tap";
}

TEST_F(MobileChooser, AStartRequestWhileShowingRefreshesAndTheEndOfTheMissionHidesIt) {
  Weapon("TT33", 12, 60, 0);
  Ready();
  Events::WeaponChooseStartRequest.Call();
  Frames(1);
  // Changes the total to 2 + 60 = 62, which tells a refreshed button from one still showing 72.
  player->weaponSettings.AllWeapons[0]->BulletsInMag = 2;
  // The bar is already open, so this request hides it and brings it back half a second later with
  // new numbers.
  Events::WeaponChooseStartRequest.Call();
  Frames(2);
  EXPECT_FALSE(Visible());
  Frames(50);
  EXPECT_TRUE(Visible());
  EXPECT_EQ(B(0).textInfo->GetText(), "62");
  Events::GameVictory.Call();
  Frames(2);
  EXPECT_FALSE(Visible());
}

// Two entries share the tag AK and the earlier one, b, wins. A tag with no entry gives a null
// pointer, which callers must check before use.
TEST(WeaponIcons, FindsTheFirstEntryOfATag) {
  Warden::WeaponIcons icons;
  icons.weaponIconInfos = {{{"a", {}}, "TT33"}, {{"b", {}}, "AK"}, {{"c", {}}, "AK"}};
  ASSERT_NE(icons.GetIcon("AK"), nullptr);
  EXPECT_EQ(icons.GetIcon("AK")->Texture, "b");
  EXPECT_EQ(icons.GetIcon("M4"), nullptr);
}

}  // namespace
}  // namespace hudtest
