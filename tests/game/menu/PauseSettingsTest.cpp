// The settings sheet over the pause panel of a running mission: Escape steps back out of it
// before it resumes, a resumed game leaves no sheet behind, and Escape that gives up a key
// binding's wait does nothing else.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/core/BaseButton.h"
#include "game/core/Events.h"
#include "game/menu/KeyBindingsPanel.h"
#include "game/menu/SettingsControls.h"
#include "game/mission/GameManager.h"
#include "game/mission/Pause.h"
#include "tests/support/GameSession.h"

namespace {

using namespace engine;
using Warden::GameManager;

struct PauseSettings : Warden::test::GameSession, ::testing::Test {
  Warden::Pause* pause = nullptr;

  PauseSettings() {
    Boot(true);
    LoadMission(0, 0);
    Frames(2);
    pause = engine->FindObjectOfType<Warden::Pause>(true);
  }
  void Escape() {
    engine->GetService<Input>().Feed().KeyDown(KeyCode::Escape);
    Frames(1);
    engine->GetService<Input>().Feed().KeyUp(KeyCode::Escape);
    Frames(1);
  }
  GameObject& Sheet() { return *pause->settings->gameObject(); }
  GameObject& KeyPage() { return *pause->settings->bindingsPage.Get(); }
  void Click(Transform* button) {
    button->gameObject()->GetComponentInChildren<Corvid::BaseButton>()->OnPointerClick({});
    Frames(1);
  }
  void OpenSheet() { Click(pause->transform()->Find("Card/Settings")); }
  void OpenKeyPage() { Click(Sheet().transform()->Find("Keys and buttons")); }
};

TEST_F(PauseSettings, EscapeClosesTheSheetThenResumesAndAResumeClosesTheSheetWithThePanel) {
  ASSERT_NE(pause, nullptr);
  Escape();
  ASSERT_TRUE(GameManager::IsGamePaused());
  OpenSheet();
  ASSERT_TRUE(Sheet().ActiveSelf());
  Escape();
  EXPECT_FALSE(Sheet().ActiveSelf()) << "back to the pause panel";
  EXPECT_TRUE(GameManager::IsGamePaused());
  Escape();
  EXPECT_FALSE(GameManager::IsGamePaused());

  // Whatever resumes the game, the next pause shows the pause panel, not an old sheet.
  Escape();
  OpenSheet();
  OpenKeyPage();
  Corvid::Events::GameResumeRequested.Call();
  Frames(60);
  EXPECT_FALSE(Sheet().ActiveSelf());
  Escape();
  ASSERT_TRUE(GameManager::IsGamePaused());
  EXPECT_FALSE(Sheet().ActiveSelf());
  EXPECT_FALSE(KeyPage().ActiveSelf());
}

TEST_F(PauseSettings, EscapeThatGivesUpAKeyWaitLeavesThePauseAndTheSheetAsTheyWere) {
  ASSERT_NE(pause, nullptr);
  Escape();
  OpenSheet();
  OpenKeyPage();
  auto* page = KeyPage().GetComponent<Warden::KeyBindingsPanel>();
  page->OnRowClick(Warden::KeyBindings::Action::Jump);
  ASSERT_TRUE(page->Waiting());
  Escape();
  EXPECT_FALSE(page->Waiting());
  EXPECT_TRUE(GameManager::IsGamePaused()) << "the wait's Escape is not also a resume";
  EXPECT_TRUE(KeyPage().ActiveSelf());
  EXPECT_FALSE(PreferenceStore::Current().HasKey("Bind.Jump"));
  Escape();
  EXPECT_FALSE(KeyPage().ActiveSelf()) << "the next Escape closes the key page";
  EXPECT_TRUE(Sheet().ActiveSelf());
}

}  // namespace
