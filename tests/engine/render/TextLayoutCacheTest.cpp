/*
 * Checks when the text layout cache keeps a label's glyphs, when it lays them out again and when
 * it drops them. The tests make labels in an engine, ask the cache for their glyphs as a renderer
 * would, and compare either the glyphs or the number of entries. EndFrame closes one round of
 * drawing, and the requests made since the previous one decide which entries stay.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/render/TextLayoutCache.h"

using namespace engine;

namespace {

struct Labels : ::testing::Test {
  Engine engine;
  std::unique_ptr<FontAtlas> regular = FontAtlas::Load(FontAtlas::RegularPath);
  std::unique_ptr<FontAtlas> bold = FontAtlas::Load(FontAtlas::BoldPath);
  TextLayoutCache cache;

  // The rectangle is far larger than a short string, which leaves alignment some space to shift it
  // in.
  Text* Label(const char* text) {
    GameObject* g = engine.CreateGameObject("Label", true);
    g->rectTransform()->SetSizeDelta({200, 40});
    Text* t = g->AddComponent<Text>();
    t->SetText(text);
    return t;
  }
  // First glyph's corner and tint, enough to tell one layout from another.
  std::vector<float> Signature(const Text& t) {
    const std::vector<PlacedGlyph>& g = cache.Glyphs(t, *regular, *bold);
    if (g.empty()) return {};
    // The count betrays a new string, the corners a new size, alignment or place, the green of the
    // tint a turn to red, and the last value a bold face.
    return {float(g.size()), g[0].Quad.Min.x, g[0].Quad.Min.y, g[0].Quad.Max.x, g[0].Tint.g, float(g[0].Bold)};
  }
};

TEST_F(Labels, EveryChangeTheLayoutDependsOnLaysTheLabelOutAgain) {
  ASSERT_TRUE(regular && bold);
  const struct {
    const char* what;
    std::function<void(Text&)> change;
  } cases[] = {
      {"string", [](Text& t) { t.SetText("Bye"); }},
      {"markup", [](Text& t) { t.SetText("<b>Hi</b>"); }},
      {"rich text off", [](Text& t) { t.RichTextEnabled = false; t.SetText("<b>Hi</b>"); }},
      {"bold", [](Text& t) { t.Bold = true; }},
      {"size", [](Text& t) { t.SetFontSize(20); }},
      {"colour", [](Text& t) { t.SetColor(Color::Red()); }},
      {"alignment", [](Text& t) { t.Alignment = TextAlignment::MiddleCenter; }},
      {"rectangle", [](Text& t) { t.gameObject()->rectTransform()->SetAnchoredPosition({30, 0}); }},
  };
  for (const auto& c : cases) {
    // A fresh label for each case, so that the changes do not add up.
    Text* t = Label("Hi");
    const std::vector<float> before = Signature(*t);
    ASSERT_FALSE(before.empty());
    const std::vector<PlacedGlyph>* kept = &cache.Glyphs(*t, *regular, *bold);
    EXPECT_EQ(Signature(*t), before) << "unchanged: " << c.what;
    // The same address as before, not just equal values: the entry is reused while nothing has
    // changed.
    EXPECT_EQ(&cache.Glyphs(*t, *regular, *bold), kept);
    c.change(*t);
    EXPECT_NE(Signature(*t), before) << c.what << " changed but the old layout was kept";
  }
}

TEST_F(Labels, LabelsNotDrawnInAFrameAreForgotten) {
  Text* shown = Label("Shown");
  Text* gone = Label("Gone");
  cache.Glyphs(*shown, *regular, *bold);
  cache.Glyphs(*gone, *regular, *bold);
  cache.EndFrame();
  EXPECT_EQ(cache.Count(), 2u);
  cache.Glyphs(*shown, *regular, *bold);
  // The second round asked for one label, so the other's entry goes, although its Text still
  // exists.
  cache.EndFrame();
  EXPECT_EQ(cache.Count(), 1u);
}

}  // namespace
