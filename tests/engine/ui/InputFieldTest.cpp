/*
 * Follows typed text from the event system into the focused field, and from there to its label and
 * its two callbacks. A tap or a direct call gives focus; text and keys then go to that one field
 * until return, escape, a press elsewhere, another field or deactivation ends the edit.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// Members are built in the order declared, so box must stay above the field and label that use it.
// The callbacks capture this, so a fixture must not be copied or moved.
struct FieldFixture : UiFixture {
  GameObject* box = Element("name", {0, 0, 300, 40});
  InputField* field = box->AddComponent<InputField>();
  Text* label = Element("label", {0, 0, 300, 40}, box)->AddComponent<Text>();
  std::vector<std::string> changes, ends;
  FieldFixture() {
    // The label covers the whole box and would otherwise be the object hit by a tap.
    label->GetComponent<Image>()->SetReceivesPointer(false);
    field->TextComponent = label;
    field->onValueChanged.Subscribe(nullptr, [this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.Subscribe(nullptr, [this](const std::string& s) { ends.push_back(s); });
  }
};

}  // namespace

TEST(InputField, TypingNeedsFocusAndHonoursTheCharacterLimit) {
  FieldFixture f;
  f.field->SetCharacterLimit(4);
  f.events.TextInput("ab");
  EXPECT_EQ(f.field->GetText(), "") << "not focused yet";
  f.Tap(0, {10, 10});
  EXPECT_TRUE(f.field->IsFocused());
  // The limit counts characters, not bytes: ë takes two bytes but one place, so Z, o, ë and a fill
  // all four and b is cut.
  f.events.TextInput("Zoë\tab");  // the tab is dropped; the limit cuts the rest
  EXPECT_EQ(f.field->GetText(), "Zoëa");
  EXPECT_EQ(f.label->GetText(), "Zoëa");
  f.events.KeyDown(EditKey::Backspace);
  f.events.KeyDown(EditKey::Backspace);
  EXPECT_EQ(f.field->GetText(), "Zo") << "backspace removes a whole character";
  // One notification per accepted character or deletion; the dropped tab and the cut b cause none.
  EXPECT_EQ(f.changes, (std::vector<std::string>{"Z", "Zo", "Zoë", "Zoëa", "Zoë", "Zo"}));
  f.field->SetText("abcdefgh");
  EXPECT_EQ(f.field->GetText(), "abcd");
}

TEST(InputField, EditingEndsOnReturnEscapeOrAPressElsewhere) {
  FieldFixture f;
  f.Element("elsewhere", {400, 0, 100, 100});
  f.field->SetTextWithoutNotify("Bot");
  struct Case {
    const char* what;
    std::function<void()> end;
    std::string expected;
  };
  // The cases build on each other's text, so their order matters. Each types x first; the newline
  // case also keeps y but loses z. Escape drops just its own x, returning to the text held when
  // focus was gained.
  Case cases[] = {
      {"return", [&] { f.events.KeyDown(EditKey::Return); }, "Botx"},
      {"newline", [&] { f.events.TextInput("y\nz"); }, "Botxxy"},
      {"press elsewhere",
       [&] {
         f.Tap(1, {450, 50});
       },
       "Botxxyx"},
      {"escape restores", [&] { f.events.KeyDown(EditKey::Escape); }, "Botxxyx"},
  };
  for (auto& c : cases) {
    f.ends.clear();
    f.Tap(0, {10, 10});
    f.events.TextInput("x");
    c.end();
    EXPECT_FALSE(f.field->IsFocused()) << c.what;
    EXPECT_EQ(f.ends, (std::vector<std::string>{c.expected})) << c.what;
    EXPECT_EQ(f.events.FocusedField(), nullptr) << c.what;
  }
}

TEST(InputField, FocusMovesBetweenFieldsAndBadInputIsReported) {
  FieldFixture f;
  InputField* other = f.Element("other", {0, 100, 300, 40})->AddComponent<InputField>();
  f.Tap(0, {10, 10});
  other->Focus();
  EXPECT_FALSE(f.field->IsFocused());
  EXPECT_EQ(f.ends.size(), 1u);
  EXPECT_EQ(f.events.FocusedField(), other);
  LogCapture log;
  // The byte 0xff can't occur in UTF-8; the valid characters before it are still kept.
  f.events.TextInput("ok\xff");
  EXPECT_EQ(other->GetText(), "ok");
  EXPECT_EQ(log.Count("InputField 'other': dropped malformed UTF-8 in typed text"), 1);
  other->SetCharacterLimit(-1);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  other->gameObject()->SetActive(false);
  EXPECT_EQ(f.events.FocusedField(), nullptr);
}
