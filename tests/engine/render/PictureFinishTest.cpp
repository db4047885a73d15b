// Edges, texture filtering and the finishing pass (bloom, tone map, grade) pinned by pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RenderFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;
using engine::testing::Describe;
using engine::testing::Near;
using engine::testing::RenderFixture;

namespace {

using PictureFinish = RenderFixture;

const Color Black{0, 0, 0, 1};

// Pixels of row `y` whose red is strictly between dark and full: the ramp across an edge.
int InBetween(const PixelBuffer& shot, int y) {
  int n = 0;
  for (int x = 0; x < shot.Width; ++x) {
    const float r = shot.At(x, y).r;
    if (r > 0.15f && r < 0.85f) ++n;
  }
  return n;
}

TEST_F(PictureFinish, SlantedEdgesRampInsteadOfStepping) {
  camera->ClearFlags = CameraClear::SolidColor;
  camera->BackgroundColor = Black;
  // A box turned about the view axis: its edges cross every row at a slant.
  AddBox({0, 0, 5}, {1, 0, 0, 1}, false, Vector3(1.6f))->transform()->SetEulerAngles({0, 0, 20});
  struct Case {
    const char* name;
    AntiAliasing mode;
    bool ramps;
  };
  for (const Case& c : {Case{"off", AntiAliasing::Off, false}, Case{"multisampled", AntiAliasing::Msaa4, true},
                        Case{"post-process", AntiAliasing::PostProcess, true}}) {
    RenderOptions o = renderer->Options();
    o.EdgeSmoothing = c.mode;
    renderer->SetOptions(o);
    const PixelBuffer shot = Frame();
    int ramp = 0;
    for (int y = Height / 2 - 10; y <= Height / 2 + 10; ++y) ramp += InBetween(shot, y);
    // Each row crosses two edges; a stepped edge has no pixel in between.
    if (c.ramps)
      EXPECT_GE(ramp, 20) << c.name << ": " << ramp;
    else
      EXPECT_LE(ramp, 2) << c.name;
  }
}

TEST_F(PictureFinish, MultisamplingFallsBackWhenTheTargetCannotHaveSamples) {
  Frame();
  // Llvmpipe offers samples; whatever the driver, the count is what was made and at least one.
  EXPECT_GE(renderer->SceneSamples(), 1);
  EXPECT_LE(renderer->SceneSamples(), 4);
  RenderOptions o = renderer->Options();
  o.EdgeSmoothing = AntiAliasing::PostProcess;
  renderer->SetOptions(o);
  Frame();
  EXPECT_EQ(renderer->SceneSamples(), 1);
}

// Sum of squared second differences along a row: the energy of its highest frequencies.
double HighFrequencyEnergy(const PixelBuffer& shot, int y) {
  double sum = 0;
  for (int x = 1; x + 1 < shot.Width; ++x) {
    const float d = shot.At(x - 1, y).g - 2 * shot.At(x, y).g + shot.At(x + 1, y).g;
    sum += d * d;
  }
  return sum / (shot.Width - 2);
}

TEST_F(PictureFinish, AGrazingFineCheckerFadesToGreyInsteadOfMoire) {
  // One-texel black and white stripes across x, tiled finely: a grazing plane of them is the
  // worst case for shimmer and moiré.
  PixelBuffer stripes(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) stripes.Set(x, y, ((x + y) & 1) ? Color::White() : Black);
  auto material = std::make_shared<Material>(Color::White());
  material->Unlit = true;
  material->MainTexture = std::make_shared<Texture>(std::move(stripes));
  material->Tiling = {40, 40};
  engine.CreateGameObject("Ground")->AddComponent<MeshRenderer>(MeshPrimitives::Plane(200, 200), material);
  camera->transform()->SetPosition({0, 1.0f, -100});
  camera->transform()->SetForward({0, -0.05f, 1});
  const PixelBuffer shot = Frame();
  // Rows between the near edge and the horizon: far texels are many to a pixel.
  double worst = 0;
  for (int y = Height / 2 + 2; y < Height / 2 + 20; ++y) worst = std::max(worst, HighFrequencyEnergy(shot, y));
  EXPECT_LT(worst, 0.01) << "rows alternate between black and white";
  const Color grey = shot.At(Width / 2, Height / 2 + 10);
  EXPECT_NEAR(grey.g, 0.5f, 0.15f) << Describe(grey);
}

TEST_F(PictureFinish, AnEmissiveFlashGlowsOntoItsSurroundings) {
  camera->ClearFlags = CameraClear::SolidColor;
  camera->BackgroundColor = Black;
  auto* flash = AddBox({0, 0, 5}, {1, 0.9f, 0.6f, 1}, false, Vector3(0.3f));
  flash->GetMaterial().Emission = {4, 3.5f, 2.5f, 1};
  const int beside = Width / 2 + 9;  // a few pixels off the flash's edge
  const Color dark = Frame().At(beside, Height / 2);
  RenderOptions o = renderer->Options();
  o.Bloom = true;
  renderer->SetOptions(o);
  const Color glowing = Frame().At(beside, Height / 2);
  EXPECT_LT(dark.r, 0.03f) << Describe(dark);
  EXPECT_GT(glowing.r, dark.r + 0.08f) << Describe(glowing);
}

// A finishing feature switched off costs no pass, and the plain picture looks as finished.
TEST_F(PictureFinish, OnlyTheFeaturesSwitchedOnCostPasses) {
  camera->ClearFlags = CameraClear::SolidColor;
  camera->BackgroundColor = Black;
  AddBox({0, 0, 5}, {0.8f, 0.4f, 0.2f, 1});
  renderer->SetOptions(PlainOptions());
  const PixelBuffer plain = Frame();
  const int calls = renderer->Stats().DrawCalls;
  struct Case {
    const char* name;
    void (*TurnOn)(RenderOptions&);
    int passes;
  };
  for (const Case& c :
       {Case{"tone map", [](RenderOptions& o) { o.ToneMapping = true; }, 1},
        Case{"bloom", [](RenderOptions& o) { o.Bloom = true; }, 4},  // bright, two blurs, finish
        Case{"post-process edges", [](RenderOptions& o) { o.EdgeSmoothing = AntiAliasing::PostProcess; }, 1},
        Case{"edges off", [](RenderOptions& o) { o.EdgeSmoothing = AntiAliasing::Off; }, 0}}) {
    RenderOptions o = PlainOptions();
    c.TurnOn(o);
    renderer->SetOptions(o);
    const PixelBuffer shot = Frame();
    EXPECT_EQ(renderer->Stats().DrawCalls, calls + c.passes) << c.name;
    if (c.passes > 0 && std::string(c.name) != "tone map") {
      const Color a = plain.At(Width / 2, Height / 2), b = shot.At(Width / 2, Height / 2);
      EXPECT_TRUE(Near(a, b, 2 / 255.0f)) << c.name << ": " << Describe(a) << " became " << Describe(b);
    }
  }
}

TEST_F(PictureFinish, TheToneMapRollsHighlightsOffAndTheGradeShiftsColour) {
  camera->ClearFlags = CameraClear::SolidColor;
  camera->BackgroundColor = Black;
  AddBox({-1, 0, 5}, {0.5f, 0.5f, 0.5f, 1}, false, Vector3(0.8f));
  auto* bright = AddBox({1, 0, 5}, Color::White(), false, Vector3(0.8f));
  bright->GetMaterial().Emission = {0.6f, 0.6f, 0.6f, 1};  // 1.6: past white
  RenderOptions o = renderer->Options();
  o.ToneMapping = true;
  renderer->SetOptions(o);
  const int left = Width / 2 - 16, right = Width / 2 + 16;
  PixelBuffer shot = Frame();
  const float mid = shot.At(left, Height / 2).r, high = shot.At(right, Height / 2).r;
  EXPECT_GT(mid, 0.4f);
  EXPECT_LT(mid, 0.75f);
  EXPECT_GT(high, 0.9f) << "past white still reads as white";
  settings->Gain = {1, 0.5f, 0.5f, 1};
  settings->Saturation = 1.0f;
  shot = Frame();
  const Color warm = shot.At(left, Height / 2);
  EXPECT_NEAR(warm.r, mid, 0.03f) << Describe(warm);
  EXPECT_LT(warm.g, mid * 0.6f) << Describe(warm);
}

}  // namespace

namespace {

// The phone preset draws the scene smaller and stretches it; the UI keeps the screen's pixels.
TEST_F(PictureFinish, ASceneAtARenderScaleFillsTheScreenBesideAFullSizeUi) {
  camera->ClearFlags = CameraClear::SolidColor;
  camera->BackgroundColor = Black;
  AddBox({0, 0, 5}, {1, 0, 0, 1});
  GameObject* hud = engine.CreateGameObject("Hud", true);
  hud->AddComponent<Canvas>()->SetReferenceResolution({float(Width), float(Height)});
  GameObject* bar = engine.CreateGameObject("Bar", true);
  bar->transform()->SetParent(hud->transform(), false);
  RectTransform* rt = bar->rectTransform();
  rt->SetAnchor({0, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition({11, 7});  // odd pixels: a stretched picture would blur its edges
  rt->SetSizeDelta({21, 5});
  bar->AddComponent<Image>()->SetColor({0, 1, 0, 1});
  const PixelBuffer full = Frame();
  for (float scale : {0.75f, 0.5f}) {
    RenderOptions options = PlainOptions();
    options.RenderScale = scale;
    renderer->SetOptions(options);
    const PixelBuffer scaled = Frame();
    ASSERT_EQ(scaled.Width, Width);
    EXPECT_EQ(renderer->SceneWidth(), int(Width * scale));
    EXPECT_EQ(renderer->SceneHeight(), int(Height * scale));
    EXPECT_TRUE(Near(scaled.At(Width / 2, Height / 2), {1, 0, 0, 1})) << scale;
    EXPECT_TRUE(Near(scaled.At(Width - 3, 3), Black)) << scale;
    int moved = 0;  // box pixels that changed colour: only along its edges
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x) moved += std::abs(full.At(x, y).r - scaled.At(x, y).r) > 0.5f;
    EXPECT_LT(moved, Width * Height / 50) << scale;
    for (int x : {11, 31}) EXPECT_TRUE(Near(scaled.At(x, Height - 8), {0, 1, 0, 1})) << "the bar's edge at " << x;
    for (int x : {10, 32}) EXPECT_FALSE(Near(scaled.At(x, Height - 8), {0, 1, 0, 1}, 0.3f)) << "outside at " << x;
  }
  EXPECT_EQ(RenderOptions::Phone().RenderScale, 0.75f);
}

}  // namespace
