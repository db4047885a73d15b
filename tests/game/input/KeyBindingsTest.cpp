/*
 * Checks the table that ties actions to keys and mouse buttons: how a rebinding resolves
 * conflicts, how the table is written to the preferences and read back, and how the running
 * desktop scheme takes it up. Rebind works on one KeyBindings object, Save and Load carry the
 * whole table to and from the current preference store, and Reset acts on the store. The fixture
 * makes an in-memory store current for each test. Only the last test needs an engine, because the
 * others deal with the table alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/Events.h"
#include "game/core/Subscriptions.h"
#include "game/input/DesktopInput.h"
#include "game/input/InputController.h"
#include "game/input/KeyBindings.h"
#include "game/mission/GameManager.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/InputReset.h"

using namespace Warden;
using Action = KeyBindings::Action;
using engine::InputBinding;
using engine::KeyCode;

namespace {

// Keeps the earlier store for the length of the test and makes it current again at the end, so
// saved bindings do not reach other tests.
struct Bindings : ::testing::Test {
  std::unique_ptr<engine::PreferenceStore> previous =
      engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
  engine::LogCapture log;
  ~Bindings() override { engine::PreferenceStore::SetCurrent(std::move(previous)); }
  engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }
};

TEST_F(Bindings, RebindingToATakenInputSwapsTheTwoAndMovesTakeKeysOnly) {
  struct Case {
    Action action;
    InputBinding input;
    bool accepted;
    std::optional<Action> swapped;
    InputBinding swappedNow;  // what the swapped action holds afterwards
  };
  // X is free, so nothing else moves. C belongs to crouch, which receives jump's old Space in
  // exchange; in the same way fire takes R when reload takes the left button. The last row is
  // refused because of the exchange: W belongs to forward, which would be left with fire's mouse
  // button, and moves take keys only.
  const Case cases[] = {
      {Action::Jump, KeyCode::X, true, std::nullopt, {}},
      {Action::Jump, KeyCode::C, true, Action::Crouch, KeyCode::Space},
      {Action::Reload, InputBinding::Mouse(0), true, Action::Fire, KeyCode::R},
      {Action::MoveForward, InputBinding::Mouse(2), false, std::nullopt, {}},
      {Action::Fire, KeyCode::W, false, std::nullopt, {}},  // forward cannot be handed a mouse button
  };
  for (const Case& c : cases) {
    // A fresh table per case, so that an earlier swap does not change who holds which input.
    KeyBindings k;
    std::optional<Action> swapped;
    EXPECT_EQ(k.Rebind(c.action, c.input, swapped), c.accepted) << KeyBindings::NameOf(c.action);
    EXPECT_EQ(swapped, c.swapped) << KeyBindings::NameOf(c.action);
    // A refused rebinding must also leave the action on its old input, so equality has to match
    // acceptance.
    EXPECT_EQ(k.Of(c.action) == c.input, c.accepted) << KeyBindings::NameOf(c.action);
    if (c.swapped) {
      EXPECT_EQ(k.Of(*c.swapped), c.swappedNow);
    }
  }
}

// Key positions, not letters: a layout that prints Z on the W key keeps it as forward.
TEST_F(Bindings, BindingsAreStoredByScancodeAndComeBackAfterARestart) {
  KeyBindings k;
  std::optional<Action> swapped;
  k.Rebind(Action::Jump, KeyCode::X, swapped);
  k.Rebind(Action::Aim, InputBinding::Mouse(2), swapped);
  k.Save();
  EXPECT_EQ(Store().GetInt("Bind.Jump"), 27) << "the X position's scancode";
  EXPECT_EQ(Store().GetInt("Bind.Moveforward"), 26) << "the W position's scancode";
  // Keys and mouse buttons share one integer preference per action. A button is stored as its
  // index above MouseBase, here MouseBase + 2.
  EXPECT_EQ(Store().GetInt("Bind.Aim"), KeyBindings::MouseBase + 2);
  const KeyBindings back = KeyBindings::Load();
  EXPECT_EQ(back.Bindings, k.Bindings);
  KeyBindings::Reset();
  // Reset cleared what was stored, so a new Load finds nothing of the earlier changes and gives
  // the defaults.
  EXPECT_EQ(KeyBindings::Load().Bindings, KeyBindings::Defaults());
}

TEST_F(Bindings, StoredBindingsThatCannotWorkFallBackToTheirDefaults) {
  Store().SetInt("Bind.Crouch", 9999);                      // no such key
  Store().SetInt("Bind.Moveleft", KeyBindings::MouseBase);  // a move on a mouse button
  // Two actions cannot share an input. Jump, which has nothing stored, keeps Space by default, and
  // the stored duplicate is the one dropped, so reload returns to R.
  Store().SetInt("Bind.Reload", 44);                        // space: jump's too
  const KeyBindings k = KeyBindings::Load();
  EXPECT_EQ(k.Of(Action::Crouch), InputBinding(KeyCode::C));
  EXPECT_EQ(k.Of(Action::MoveLeft), InputBinding(KeyCode::A));
  EXPECT_EQ(k.Of(Action::Reload), InputBinding(KeyCode::R));
  EXPECT_EQ(k.Of(Action::Jump), InputBinding(KeyCode::Space));
}

struct Requests {
  static inline std::vector<std::string> log;
  static void Jump() { log.push_back("jump"); }
  static void Fire() { log.push_back("fire"); }
};

TEST_F(Bindings, TheDesktopSchemeFollowsARebindingAtOnce) {
  GameManager::SetIsGamePaused(false);
  engine::Engine engine;
  engine.CreateGameObject("Input")->AddComponent<DesktopInput>();
  Corvid::Subscriptions subscriptions;
  subscriptions.Add(Corvid::Events::JumpRequested, &Requests::Jump);
  subscriptions.Add(Corvid::Events::FireRequested, &Requests::Fire);
  Requests::log.clear();
  engine::InputFeed& feed = engine.GetService<engine::Input>().Feed();
  // One frame under the default bindings, so that the later save has to change a scheme that is
  // already running.
  engine.Frame(1.0f / 60);

  KeyBindings k;
  std::optional<Action> swapped;
  k.Rebind(Action::Jump, InputBinding::Mouse(2), swapped);
  k.Rebind(Action::Fire, KeyCode::J, swapped);
  k.Rebind(Action::MoveForward, KeyCode::Z, swapped);
  // Nothing has reached the scheme until now; this one save brings in all three changes.
  k.Save();
  feed.MouseButton(2, true);
  feed.KeyDown(KeyCode::J);
  feed.KeyDown(KeyCode::Z);
  engine.Frame(1.0f / 60);
  EXPECT_EQ(Requests::log, (std::vector<std::string>{"jump", "fire"}));
  engine.Frame(1.0f / 60);  // the axes read the keys before the scheme takes the new bindings
  EXPECT_GT(InputController::VerticalMovement(), 0) << "Z walks forward";
  feed.KeyUp(KeyCode::Z);
  feed.KeyDown(KeyCode::W);
  // Half a second of frames lets the movement value run back to exactly zero after Z is released,
  // while W stays down the whole time.
  engine::test::StepFrames(engine, 30, 1.0f / 60);
  EXPECT_FLOAT_EQ(InputController::VerticalMovement(), 0) << "W no longer does";
  // InputController's values are static and would outlive this engine.
  test::ResetInput();
}

}  // namespace
