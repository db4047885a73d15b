/*
 * Checks that stripping, measuring, cutting and parsing markup share one idea of what counts as a
 * tag, then how a text component applies it. Anything not accepted as a tag is ordinary visible
 * text.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace engine;

TEST(RichText, StripLengthAndPrefixAgreeOnWhatIsATag) {
  struct Case {
    std::string markup, stripped;
    int cut;
    std::string prefix;
  };
  // Cuts count visible characters, and tags left open at the cut are closed, innermost first. A
  // tag that would enclose nothing is left out, as in "ab". The invalid colour tag is 15 literal
  // characters, so a cut of 16 just reaches x.
  const Case cases[] = {
      {"plain", "plain", 3, "pla"},
      {"<b>Go</b> now", "Go now", 1, "<b>G</b>"},
      {"a<color=#ff0000>red</color>b", "aredb", 3, "a<color=#ff0000>re</color>"},
      {"<size=20><i>x</i>y</size>", "xy", 1, "<size=20><i>x</i></size>"},
      {"ab<b>c</b>", "abc", 2, "ab"},
      {"<u>kept</u> 1<2 </b>", "<u>kept</u> 1<2 </b>", 4, "<u>k"},
      {"<color=#zz0000>x</color>", "<color=#zz0000>x</color>", 16, "<color=#zz0000>x"},
      {"<b>unclosed", "unclosed", 2, "<b>un</b>"},
      {"Zoë<b>é</b>", "Zoëé", 3, "Zoë"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RichText::Strip(c.markup), c.stripped) << c.markup;
    EXPECT_EQ(RichText::Prefix(c.markup, c.cut), c.prefix) << c.markup;
    // A cut past the end must act like one at the visible length, which ties the two functions
    // together.
    EXPECT_EQ(RichText::Prefix(c.markup, 1000), RichText::Prefix(c.markup, RichText::VisibleLength(c.markup)))
        << c.markup;
  }
  EXPECT_EQ(RichText::VisibleLength("Zoë<b>é</b>"), 4);
}

TEST(RichText, RunsCarryTheStyleOfTheirTags) {
  TextRun base;
  base.Tint = Color(1, 1, 1, 0.5f);
  base.Size = 14;
  auto runs = RichText::Parse("a<b>b<color=#00ff0080>c</color></b><size=30>d</size>", base);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].Text, "a");
  EXPECT_FALSE(runs[0].Bold);
  EXPECT_TRUE(runs[1].Bold);
  EXPECT_TRUE(runs[2].Bold);
  EXPECT_NEAR(runs[2].Tint.g, 1.0f, 1e-6);
  // Hex 80 is 128, so the alpha is 0.5 * 128 / 255, about 0.25.
  EXPECT_NEAR(runs[2].Tint.a, 0.5f * 128 / 255.0f, 1e-6) << "tag alpha times the text's alpha";
  EXPECT_EQ(runs[3].Size, 30);
  EXPECT_FALSE(runs[3].Bold);
}

TEST(Text, VisibleCharactersAndMarkupWarnings) {
  uitest::UiFixture f;
  Text* t = f.engine.CreateGameObject("label", true)->AddComponent<Text>();
  LogCapture log;
  t->SetText("<b>Hi</b> there");
  EXPECT_EQ(t->VisibleCharacterCount(), 8);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  t->SetText("</i>oops");
  EXPECT_EQ(log.Count("Text 'label': closing </i> without an opening tag in \"</i>oops\""), 1);
  // Set before the next text, so its tags count as characters: 3 + 3 + 4 = 10, all in one run.
  t->RichTextEnabled = false;
  t->SetText("<b>raw</b>");
  EXPECT_EQ(t->VisibleCharacterCount(), 10);
  ASSERT_EQ(t->Runs().size(), 1u);
  // This object has no canvas above it, so the layer comes from adding the text component itself.
  EXPECT_EQ(t->gameObject()->Layer, UILayer);
}
