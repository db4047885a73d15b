/*
 * Renders canvases into a pixel buffer and checks single pixels, bright-pixel counts and draw
 * calls, then tests the font atlas and text layout below them without a renderer. The UI tests
 * place elements in canvas units with y up from the lower-left corner, render a frame and read it
 * back in pixels with rows counted from the top. A y in canvas units is therefore doubled and
 * taken from the picture's height before it is looked up, except where a test sets another scale.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::testing::Describe;
using engine::testing::Near;
using engine::testing::RenderFixture;

namespace {

// A black background with one screen canvas named Hud on top, so a lit pixel comes from what the
// test itself adds.
class UiRender : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    camera->ClearFlags = CameraClear::SolidColor;
    camera->BackgroundColor = Color::Black();
    GameObject* root = engine.CreateGameObject("Hud", true);
    canvas = root->AddComponent<Canvas>();
    canvas->SetReferenceResolution({Width / 2.0f, Height / 2.0f});  // one canvas unit is two pixels
  }
  /// A child rectangle of the canvas at canvas-unit `x, y` (lower-left) of `w × h`.
  GameObject* Element(const char* name, float x, float y, float w, float h) {
    GameObject* g = engine.CreateGameObject(name, true);
    g->transform()->SetParent(canvas->transform(), false);
    RectTransform* rt = g->rectTransform();
    // With anchor and pivot both at the lower-left corner, the anchored position is the distance
    // between the element's corner and the canvas's; another pivot would shift each rectangle by
    // part of its size.
    rt->SetAnchor({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({x, y});
    rt->SetSizeDelta({w, h});
    return g;
  }
  // Judges by red alone, which is enough for white text on black but would miss green or blue. `x,
  // y` is the region's upper-left pixel, and the region must lie within the picture.
  int CountBright(const PixelBuffer& p, int x, int y, int w, int h) const {
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) n += p.At(i, j).r > 0.5f;
    return n;
  }

  Canvas* canvas = nullptr;
};

TEST_F(UiRender, ImagesCoverTheirRectangleScaledFromTheReferenceResolution) {
  Element("Panel", 10, 10, 20, 10)->AddComponent<Image>()->SetColor(Color::Red());
  PixelBuffer shot = Frame();
  // Canvas (10..30, 10..20) is pixels (20..60, 20..40) from the bottom, rows 80..100 from the top.
  EXPECT_TRUE(Near(shot.At(40, Height - 30), Color::Red())) << Describe(shot.At(40, Height - 30));
  // Samples just outside the left, right and upper edges catch a rectangle that is scaled or
  // placed wrongly.
  EXPECT_TRUE(Near(shot.At(18, Height - 30), Color::Black()));
  EXPECT_TRUE(Near(shot.At(62, Height - 30), Color::Black()));
  EXPECT_TRUE(Near(shot.At(40, Height - 42), Color::Black()));
}

TEST_F(UiRender, FilledImagesDrawOnlyTheirPartAndSpritesShowTheirTexture) {
  Image* bar = Element("Health", 0, 0, 40, 10)->AddComponent<Image>();
  bar->Type = ImageType::Filled;
  // The filled part covers pixels 0..20 and the whole bar 0..80, so x 10 is lit while x 30, still
  // within the bar, stays black.
  bar->SetFillAmount(0.25f);  // 0..10 units of 40
  PixelBuffer pixels(2, 1);
  pixels.Set(0, 0, Color::Green());
  pixels.Set(1, 0, Color(0, 0, 1));
  engine.GetService<TextureLibrary>().Register(
      "flags", std::make_shared<Texture>(std::move(pixels), TextureWrap::Clamp, TextureFilter::Nearest));
  Image* flag = Element("Flag", 50, 0, 20, 10)->AddComponent<Image>();
  // The rectangle is in texels: x 1, y 0, one by one. Nearest filtering keeps the green neighbour
  // from bleeding in.
  flag->SetSprite({"flags", {1, 0, 1, 1}});  // the blue texel only
  PixelBuffer shot = Frame();
  EXPECT_TRUE(Near(shot.At(10, Height - 10), Color::White()));
  EXPECT_TRUE(Near(shot.At(30, Height - 10), Color::Black())) << Describe(shot.At(30, Height - 10));
  EXPECT_TRUE(Near(shot.At(120, Height - 10), Color(0, 0, 1))) << Describe(shot.At(120, Height - 10));
  LogCapture log;
  // Two frames draw the missing sprite, yet the message may appear once: it is not repeated for
  // each frame.
  flag->SetSprite({"missing", {0, 0, 1, 1}});
  Frame();
  Frame();
  EXPECT_EQ(log.Count("no texture is registered as \"missing\""), 1);
}

TEST_F(UiRender, ImagesTextAndSpritesOfUpToFourTexturesShareOneDrawInPaintersOrder) {
  // Registers a one-texel texture under `name` and shows it on a 10 × 10 element, so each call
  // brings one more texture into the frame.
  auto sprite = [&](const char* name, const Color& color, float x, float y) {
    PixelBuffer pixel(1, 1);
    pixel.Set(0, 0, color);
    engine.GetService<TextureLibrary>().Register(name, std::make_shared<Texture>(std::move(pixel)));
    Element(name, x, y, 10, 10)->AddComponent<Image>()->SetSprite({name, {0, 0, 1, 1}});
  };
  Element("Panel", 0, 0, 30, 30)->AddComponent<Image>()->SetColor(Color::Red());
  Text* text = Element("Label", 0, 0, 30, 30)->AddComponent<Text>();
  text->SetFontSize(16);
  text->SetText("HELLO");
  sprite("blue", Color(0, 0, 1), 40, 0);
  // A plain image again, drawn with the same white texture as the panel, but after the blue
  // sprite. Grouping by texture would put it underneath; x 95 lies in the overlap and must be
  // green.
  Element("Cover", 45, 0, 10, 10)->AddComponent<Image>()->SetColor(Color::Green());  // over the blue one's right half
  PixelBuffer shot = Frame();
  // Three textures so far: white, the font and blue.
  EXPECT_EQ(renderer->Stats().DrawCalls, 1);  // the UI alone: the plain picture needs no finishing pass
  EXPECT_TRUE(Near(shot.At(84, Height - 10), Color(0, 0, 1))) << Describe(shot.At(84, Height - 10));
  EXPECT_TRUE(Near(shot.At(95, Height - 10), Color::Green())) << Describe(shot.At(95, Height - 10));

  // White, the font and four sprites: the fifth texture starts a second draw.
  sprite("yellow", Color(1, 1, 0), 0, 40);
  // In drawing order the textures are white, font, blue and yellow, which fill the first draw;
  // cyan is the fifth, and magenta joins it in the second.
  sprite("cyan", Color(0, 1, 1), 10, 40);
  sprite("magenta", Color(1, 0, 1), 20, 40);
  shot = Frame();
  EXPECT_EQ(renderer->Stats().DrawCalls, 2);
  EXPECT_TRUE(Near(shot.At(10, Height - 90), Color(1, 1, 0))) << Describe(shot.At(10, Height - 90));
  EXPECT_TRUE(Near(shot.At(30, Height - 90), Color(0, 1, 1))) << Describe(shot.At(30, Height - 90));
  EXPECT_TRUE(Near(shot.At(50, Height - 90), Color(1, 0, 1))) << Describe(shot.At(50, Height - 90));
  // The cover still lies over the blue sprite now that the frame is split in two.
  EXPECT_TRUE(Near(shot.At(95, Height - 10), Color::Green()));
}

TEST_F(UiRender, ImageShowsWhatAnOffScreenCameraSees) {
  auto radar = std::make_shared<RenderTexture>(16, 16);
  engine.GetService<TextureLibrary>().RegisterTarget("radar", radar);
  GameObject* eye = engine.CreateGameObject("RadarCamera");
  // Far off to the side, and clearing to green where the main camera clears to black, so green in
  // the picture can come only through the texture.
  eye->transform()->SetPosition({100, 0, 0});
  Camera* radarCamera = eye->AddComponent<Camera>();
  radarCamera->TargetTexture = radar;
  radarCamera->ClearFlags = CameraClear::SolidColor;
  radarCamera->BackgroundColor = Color::Green();
  Element("Radar", 0, 0, 20, 20)->AddComponent<Image>()->SetSprite({"radar", {0, 0, 16, 16}});
  // One frame is enough: the off-screen camera has to draw before the canvas samples its texture.
  PixelBuffer shot = Frame();
  EXPECT_TRUE(Near(shot.At(20, Height - 20), Color::Green())) << Describe(shot.At(20, Height - 20));
  EXPECT_TRUE(Near(shot.At(60, Height - 20), Color::Black()));
}

TEST_F(UiRender, TextLightsPixelsInsideItsLabelOnly) {
  GameObject* label = Element("Label", 10, 20, 60, 20);
  Text* text = label->AddComponent<Text>();
  text->SetFontSize(16);
  text->Alignment = TextAlignment::MiddleCenter;
  text->SetColor(Color::White());
  text->SetText("HELLO");
  PixelBuffer shot = Frame();
  // The label spans pixels x 20..140, rows 40..80 from the top.
  const int inside = CountBright(shot, 20, 40, 120, 40);
  EXPECT_GT(inside, 100) << "glyph pixels inside the label";
  // Everything above and below the label, less a margin of two rows, must stay dark.
  EXPECT_EQ(CountBright(shot, 0, 0, Width, 38) + CountBright(shot, 0, 82, Width, Height - 82), 0);
  // An empty string draws nothing, which also shows that the bright pixels counted before were the
  // glyphs.
  text->SetText("");
  EXPECT_EQ(CountBright(Frame(), 20, 40, 120, 40), 0);
}

// Glyphs scaled from one baked size blur large text over several pixels and alias small text;
// drawn at their size in pixels, a stem steps from the background to full ink within a pixel on
// each side, whatever the canvas scale.
TEST_F(UiRender, TextIsSharpAtEverySizeAndCanvasScale) {
  // Sizes on screen are the product of the two: 0.5 · 40 = 20 pixels, 1.37 · 23 = 31.51, 2 · 40 =
  // 80 and 3 · 30 = 90, so a fractional size is among them.
  struct Case {
    float pixelsPerUnit;
    int fontSize;
  };
  Text* text = Element("Label", 0, 0, 10, 10)->AddComponent<Text>();
  text->Alignment = TextAlignment::MiddleCenter;
  text->SetColor(Color::White());
  text->SetText("I");
  for (const Case c : {Case{0.5f, 40}, Case{1.37f, 23}, Case{2, 40}, Case{3, 30}}) {
    const float pixels = c.pixelsPerUnit * float(c.fontSize);
    SCOPED_TRACE("text of " + std::to_string(pixels) + " pixels");
    // Dividing the picture by the scale makes one unit that many pixels; the label's size below is
    // divided likewise, so it fills the picture at each scale.
    canvas->SetReferenceResolution({Width / c.pixelsPerUnit, Height / c.pixelsPerUnit});
    text->SetFontSize(c.fontSize);
    text->gameObject()->rectTransform()->SetSizeDelta(Vector2(Width, Height) / c.pixelsPerUnit);
    const PixelBuffer shot = Frame();
    // A row and a column through the middle of the glyph cross its four edges: each within one
    // pixel, and the baseline on a pixel's edge.
    int left = Width, right = -1, top = Height, bottom = -1;
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x)
        if (shot.At(x, y).r > 0.02f) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    ASSERT_GE(right, left);
    int ink = 0, between = 0;
    // Sorts a pixel into full ink, part-way or background; background is counted in neither.
    auto tally = [&](const Color& pixel) {
      ink += pixel.r >= 0.98f;
      between += pixel.r > 0.02f && pixel.r < 0.98f;
    };
    for (int x = 0; x < Width; ++x) tally(shot.At(x, (top + bottom) / 2));
    for (int y = 0; y < Height; ++y) tally(shot.At((left + right) / 2, y));
    // The column runs along the stem, so it alone should give more full pixels than half the font
    // size: at 80 pixels at least 40 are asked for.
    EXPECT_GE(ink, int(pixels * 0.5f)) << "full-ink pixels";
    // Four edges could give four part-way pixels; with the baseline on a pixel's edge three
    // remain.
    EXPECT_LE(between, 3) << "pixels part-way between background and ink";
  }
}

TEST_F(UiRender, WorldSpaceCanvasIsDrawnInTheSceneAndHiddenBehindWalls) {
  GameObject* barRoot = engine.CreateGameObject("Bar", true);
  Canvas* world = barRoot->AddComponent<Canvas>();
  // In world space the 1 × 1 rectangle is measured in world units and stands in the scene at z 5.
  world->RenderMode = CanvasRenderMode::WorldSpace;
  barRoot->rectTransform()->SetSizeDelta({1, 1});
  barRoot->transform()->SetPosition({0, 0, 5});
  barRoot->AddComponent<Image>()->SetColor(Color::Green());
  PixelBuffer open = Frame();
  EXPECT_TRUE(Near(open.At(Width / 2, Height / 2), Color::Green())) << Describe(open.At(Width / 2, Height / 2));
  // The box at z 3 stands between the camera and the canvas. The first picture proved the canvas
  // visible, so red here means it is hidden by depth.
  AddBox({0, 0, 3}, Color::Red());
  PixelBuffer blocked = Frame();
  EXPECT_TRUE(Near(blocked.At(Width / 2, Height / 2), Color::Red())) << Describe(blocked.At(Width / 2, Height / 2));
}

TEST(FontAtlas, MissingFontNamesTheFileAndThePackage) {
  LogCapture log;
  // A font that fails to load gives null, so callers have to check before use.
  EXPECT_EQ(FontAtlas::Load("/no/fonts/Missing.ttf"), nullptr);
  EXPECT_TRUE(log.Contains("/no/fonts/Missing.ttf"));
  EXPECT_TRUE(log.Contains("fonts-dejavu-core"));
}

// Layout takes glyph boxes from the font's metrics before any atlas is baked; the baked glyphs
// must fill exactly those boxes, or scaled text would be squashed or cut.
TEST(FontAtlas, LaidOutBoxesMatchTheGlyphsBakedLater) {
  // Loaded at 48 and laid out at 48 below, so one unit of a glyph's box equals one texel of the
  // atlas.
  auto font = FontAtlas::Load(FontAtlas::BoldPath, 48);
  ASSERT_TRUE(font);
  constexpr float kAtlasTexels = 1024;
  for (std::uint32_t c : {std::uint32_t('A'), std::uint32_t('g'), std::uint32_t('W'), 0xE9u, 0xFFu}) {
    GlyphQuad q;
    ASSERT_TRUE(font->Glyph(c, {0, 0}, 48, q)) << c;
    const auto [uvMin, uvMax] = font->Uvs(c);
    // Texture coordinates run from 0 to 1 across the atlas: a box 32 texels wide spans 32 / 1024 =
    // 0.03125, which the factor turns back into 32.
    EXPECT_NEAR((uvMax.x - uvMin.x) * kAtlasTexels, q.Max.x - q.Min.x, 1e-3f) << c;
    EXPECT_NEAR((uvMax.y - uvMin.y) * kAtlasTexels, q.Max.y - q.Min.y, 1e-3f) << c;
  }
  GlyphQuad blank;
  // A space has no ink, so there is no box to draw and the call returns false.
  EXPECT_FALSE(font->Glyph(' ', {0, 0}, 48, blank));
}

TEST(TextLayout, WrapsWordsBreaksLinesAndAligns) {
  auto regular = FontAtlas::Load(FontAtlas::RegularPath);
  auto bold = FontAtlas::Load(FontAtlas::BoldPath);
  ASSERT_TRUE(regular && bold);
  TextRun run;
  run.Size = 20;
  run.Text = "aaa bbb\nccc";
  const float word = regular->Advance('a', 20) * 3;
  const Rect narrow{0, 0, word * 1.5f, 200};  // one word per line
  auto glyphs = TextLayout::Build({run}, narrow, TextAlignment::UpperLeft, *regular, *bold);
  // Three glyphs for each word: the space and the line break place none. Index 3 is therefore the
  // first b and index 6 the first c.
  ASSERT_EQ(glyphs.size(), 9u);
  const float line = regular->LineHeight(20);
  // y grows upwards, so each further line lies one line height lower. The tolerance covers the
  // letters' slightly different lower edges.
  EXPECT_NEAR(glyphs[3].Quad.Min.y, glyphs[0].Quad.Min.y - line, 1.0f) << "bbb wrapped";
  EXPECT_NEAR(glyphs[6].Quad.Min.y, glyphs[0].Quad.Min.y - 2 * line, 1.0f) << "ccc after the break";
  EXPECT_LT(glyphs[3].Quad.Min.x, word * 0.2f) << "a wrapped line starts at the left edge";
  const Rect wide{0, 0, 400, 100};
  auto right = TextLayout::Build({run}, wide, TextAlignment::LowerRight, *regular, *bold);
  // The last c ends the lower line, so its right edge meets the rectangle's, give or take the
  // space beside the letter, and its foot lies near y 0.
  EXPECT_NEAR(right.back().Quad.Max.x, 400, 3.0f);
  EXPECT_GE(right.back().Quad.Min.y, -5.0f);
  EXPECT_LT(right.back().Quad.Min.y, 10.0f);
  std::size_t i = 0;
  // é takes two bytes in UTF-8; the call decodes both into one code point and moves the index past
  // them.
  EXPECT_EQ(TextLayout::NextCodepoint("é", i), 0xE9u);
  EXPECT_EQ(i, 2u);
}

}  // namespace
