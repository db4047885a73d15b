/*
 * Covers the whole way from raw device input to element handlers: the feed takes finger, mouse and
 * key events, and a frame must run before the router passes them to the event system. Most tests
 * therefore alternate feeding and frames, then read the journal or the field.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerInputRouter.h"

using namespace engine;
using uitest::UiFixture;
using Journal = std::vector<std::string>;

namespace {

// The references bind to services of the base fixture's engine in the order declared, so input has
// to come before feed.
struct RoutedFixture : UiFixture {
  PointerInputRouter& router = engine.GetService<PointerInputRouter>();
  Input& input = engine.GetService<Input>();
  InputFeed& feed = input.Feed();
  void Frame() { engine.Frame(1 / 60.0f); }
};

}  // namespace

TEST(PointerInputRouter, FingersAndTheMouseReachTheEventSystem) {
  RoutedFixture f;
  f.Record(f.Element("a", {200, 200, 100, 100}));
  f.feed.FingerDown(2, {250, 250});
  f.Frame();
  f.feed.FingerUp(2, {250, 250});
  f.Frame();
  EXPECT_EQ(f.Take(), (Journal{"a.Enter#2", "a.Down#2", "a.Up#2", "a.Click#2", "a.Exit#2"}));

  f.feed.MouseMoveTo({260, 260});
  f.feed.MouseButton(0, true);
  f.feed.MouseButton(0, false);  // pressed and released between two frames: still a click
  f.Frame();
  EXPECT_EQ(f.Take(), (Journal{"a.Enter", "a.Down", "a.Up", "a.Click"}));

  // Nothing at all is recorded from here on, not even an Exit for the element the mouse was over.
  f.input.SetCursorLockState(CursorLockMode::Locked);
  f.feed.MouseButton(0, true);
  f.Frame();
  EXPECT_TRUE(f.Take().empty()) << "a locked cursor is aiming, not pointing";
}

TEST(PointerInputRouter, ACancelledFingerLetsGoOfWhatItPressedWithoutAClick) {
  RoutedFixture f;
  f.Record(f.Element("a", {200, 200, 100, 100}));
  f.feed.FingerDown(3, {250, 250});
  f.Frame();
  // A cancel must still release the press and the hover, or the element would stay held down and
  // the next finger with id 3 would be ignored as already down.
  f.feed.FingerCancel(3);
  f.Frame();
  EXPECT_EQ(f.Take(), (Journal{"a.Enter#3", "a.Down#3", "a.Up#3", "a.Exit#3"}));
  f.feed.FingerDown(3, {250, 250});
  f.Frame();
  EXPECT_EQ(f.Take(), (Journal{"a.Enter#3", "a.Down#3"})) << "the id is free for the next finger";
}

TEST(PointerInputRouter, UiAppearingUnderAStillMouseIsEntered) {
  RoutedFixture f;
  GameObject* a = f.Element("a", {200, 200, 100, 100});
  f.Record(a);
  a->SetActive(false);
  f.feed.MouseMoveTo({250, 250});
  f.Frame();
  // The mouse is never moved again, so this Enter can come only from checking the hover anew
  // during a frame.
  a->SetActive(true);
  f.Frame();
  a->SetActive(false);
  f.Frame();
  EXPECT_EQ(f.Take(), (Journal{"a.Enter"})) << "an inactive element hears no exit";
  a->SetActive(true);
  f.Frame();
  f.Frame();
  EXPECT_EQ(f.Take(), (Journal{"a.Enter"})) << "entered again once, not every frame";
}

TEST(PointerInputRouter, MouseActingAsAFingerIsRoutedOnce) {
  RoutedFixture f;
  f.Record(f.Element("a", {0, 0, 100, 100}));
  f.input.SetMouseActsAsFinger(true);
  f.feed.MouseMoveTo({10, 10});
  f.feed.MouseButton(0, true);
  f.Frame();
  f.feed.MouseButton(0, false);
  f.Frame();
  Journal j = f.Take();
  // Counting compares whole strings, so the finger's entry with its "#id" suffix is never mistaken
  // for the mouse's plain "a.Click".
  EXPECT_EQ(std::count(j.begin(), j.end(), "a.Click#" + std::to_string(Input::MouseFingerId)), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "a.Click"), 0);
}

TEST(PointerInputRouter, TypedTextAndEditingKeysReachTheFocusedField) {
  RoutedFixture f;
  auto* field = f.Element("name", {0, 0, 100, 100})->AddComponent<InputField>();
  std::vector<std::string> ends;
  field->onEndEdit.Subscribe(nullptr, [&](const std::string& s) { ends.push_back(s); });
  field->Focus();
  f.feed.TextInput("Ace");
  // Text and key arrive in the same frame and must be applied in that order: Backspace on the
  // still empty field would leave "Ace".
  f.feed.KeyDown(KeyCode::Backspace);
  f.Frame();
  EXPECT_EQ(field->GetText(), "Ac");
  f.feed.KeyUp(KeyCode::Backspace);
  f.feed.KeyDown(KeyCode::Return);
  f.Frame();
  EXPECT_EQ(ends, (std::vector<std::string>{"Ac"}));
}
