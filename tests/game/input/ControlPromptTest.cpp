// Prompts name the controls of the device the player used last, with the keys bound now.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/input/ControlPrompt.h"
#include "game/input/KeyBindings.h"

using namespace Warden;
using Action = KeyBindings::Action;
using engine::GamepadButton;
using engine::KeyCode;

namespace {

// Puts a text and its prompt under a canvas and points the preferences at an in-memory store, so
// that bindings saved by a test stay out of the store that was current before. The store is
// swapped in the first member's initialiser because members are built in declaration order: the
// engine then starts with the in-memory store already current.
struct Prompt : ::testing::Test {
  std::unique_ptr<engine::PreferenceStore> previous =
      engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
  engine::Engine engine;
  engine::Text* text = nullptr;
  ControlPrompt* prompt = nullptr;

  Prompt() {
    engine::GameObject* canvas = engine.CreateGameObject("Canvas", true);
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* g = engine.CreateGameObject("Hint", true);
    g->transform()->SetParent(canvas->transform(), false);
    text = g->AddComponent<engine::Text>();
    prompt = g->AddComponent<ControlPrompt>();
    prompt->text = text;
    prompt->keyboard = "Fire with {Fire}, jump with {Jump}, {Fire} again";
    prompt->pad = "Fire with RT, jump with A";
    // The first frame lets the prompt write its text, which the test reads before running a frame
    // of its own.
    Frame();
  }
  ~Prompt() override { engine::PreferenceStore::SetCurrent(std::move(previous)); }
  engine::InputFeed& Feed() { return engine.GetService<engine::Input>().Feed(); }
  void Frame() { engine.Frame(1.0f / 60); }
  std::string Key(KeyCode key) { return engine.GetService<engine::Input>().KeyLabel(key); }
};

TEST_F(Prompt, FollowsTheLastDeviceAndNamesTheKeysBoundNow) {
  const std::string jump = Key(KeyBindings::Defaults()[static_cast<int>(Action::Jump)].Key);
  // The template holds {Fire} twice, so this also shows that a repeated placeholder is filled at
  // both places.
  EXPECT_EQ(text->GetText(), "Fire with MOUSE LEFT, jump with " + jump + ", MOUSE LEFT again");
  Feed().PadConnected("Test pad", false);
  Feed().PadButton(GamepadButton::A, true);
  Frame();
  EXPECT_EQ(text->GetText(), "Fire with RT, jump with A") << "the pad pressed last";
  // The release of A shares a frame with the press of W, and the text must still go over to the
  // keyboard.
  Feed().PadButton(GamepadButton::A, false);
  Feed().KeyDown(KeyCode::W);
  Frame();
  EXPECT_EQ(text->GetText(), "Fire with MOUSE LEFT, jump with " + jump + ", MOUSE LEFT again") << "a key pressed last";

  // Rebound while the prompt was hidden: it shows the new keys when it comes back.
  KeyBindings bindings = KeyBindings::Load();
  std::optional<Action> swapped;
  ASSERT_TRUE(bindings.Rebind(Action::Fire, KeyCode::F, swapped));
  // Rebind changes just this local copy; the new key has to be saved before the prompt can find
  // it.
  bindings.Save();
  prompt->gameObject()->SetActive(false);
  prompt->gameObject()->SetActive(true);
  Frame();
  EXPECT_EQ(text->GetText(),
            "Fire with " + Key(KeyCode::F) + ", jump with " + jump + ", " + Key(KeyCode::F) + " again");
}

}  // namespace
