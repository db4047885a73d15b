/*
 * Checks that the text wrapper passes strings, numbers and fades to the text component beside it,
 * types marked-up text in step by step, and logs an error when there is no such component.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/core/BaseText.h"

using coretest::CanvasFixture;
using namespace engine;

namespace {

struct TextFixture : CanvasFixture {
  GameObject* g = Ui("label", {0, 0, 200, 40});
  Text* text = g->AddComponent<Text>();
  Corvid::BaseText* label = g->AddComponent<Corvid::BaseText>();
};

}  // namespace

TEST(BaseText, SetsStringsAndNumbersOnItsTextComponent) {
  TextFixture f;
  EXPECT_EQ(f.label->GetTextComponent(), f.text);
  f.label->SetText(-42);
  EXPECT_EQ(f.text->GetText(), "-42");
  f.label->SetText("Go");
  EXPECT_EQ(f.text->GetText(), "Go");
  f.label->TweenFade(0.25f, 0.1f);
  f.Frames(8);
  EXPECT_FLOAT_EQ(f.text->GetColor().a, 0.25f);
}

TEST(BaseText, TypesTextInWithItsMarkupIntact) {
  TextFixture f;
  const std::string full = "Kill <color=#ff0000><b>all</b></color> 5";
  f.text->SetText("old");
  f.label->TweenText(full, 1.0f);
  EXPECT_EQ(f.text->GetText(), "");
  // This is full without its tags. The text visible after each frame must be a prefix of it and
  // must not get shorter.
  std::string visible = "Kill all 5";
  int last = 0;
  LogCapture log;
  // Seventy frames last about 1.17 s, enough for the 1 s tween to finish and leave the full markup
  // in place.
  for (int i = 0; i < 70; ++i) {
    f.Frames(1);
    std::string shown = f.text->VisibleText();
    ASSERT_EQ(shown, visible.substr(0, shown.size())) << "no scrambling, no markup showing";
    ASSERT_GE(static_cast<int>(shown.size()), last);
    last = static_cast<int>(shown.size());
  }
  EXPECT_EQ(f.text->GetText(), full);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "every step is well-formed markup";
}

TEST(BaseText, WithoutATextComponentItLogs) {
  CanvasFixture f;
  auto* label = f.Ui("bare", {0, 0, 10, 10})->AddComponent<Corvid::BaseText>();
  LogCapture log;
  label->SetText("x");
  EXPECT_FALSE(label->TweenText("y", 1).IsActive());
  EXPECT_EQ(log.Count("SetText on \"bare\": it has no text component"), 1);
  // SetText and TweenText log one error each.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}
