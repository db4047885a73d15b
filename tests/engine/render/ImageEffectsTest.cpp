/*
 * Tests full-screen camera filters by the pixels they produce and by the weights that drive their
 * fades. The pixel tests share a fixture that draws one reference frame before any filter is
 * enabled, and filtered frames are compared with it. Filters are cleared between checks, because
 * one left on would mix into the next picture. The last test draws no pictures: it steps a bare
 * engine by chosen frame times and reads the weights, which must move even with the time scale at
 * zero.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RenderFixture.h"
#include "engine/render/ImageEffects.h"

using namespace engine;
using engine::testing::Describe;
using engine::testing::Near;
using engine::testing::RenderFixture;

namespace {

// A picture with something to change: sky all round and a red box in the middle.
class ImageEffectsRender : public RenderFixture {
 protected:
  // The base set-up comes first because the box and the effects need its engine and camera. The
  // reference frame comes last, with the box in place and the component attached but idle.
  void SetUp() override {
    RenderFixture::SetUp();
    AddBox({0, 0, 5}, {0.9f, 0.1f, 0.1f, 1});
    effects = camera->gameObject()->AddComponent<ImageEffects>();
    plain = Frame();
  }
  Color Centre(const PixelBuffer& p) const { return p.At(Width / 2, Height / 2); }

  // Belongs to the camera's object; the fixture only borrows it.
  ImageEffects* effects = nullptr;
  // The unfiltered picture, passed to every check as its "before".
  PixelBuffer plain;
};

TEST_F(ImageEffectsRender, EachFilterChangesThePictureItsOwnWay) {
  struct Case {
    EffectKind kind;
    // Receives the reference frame and the filtered one; checks that expect fixed colours ignore
    // the first.
    std::function<void(const PixelBuffer& before, const PixelBuffer& after)> check;
  };
  // The samples are chosen by place: the centre is on the red box and (8, 8) is in the sky.
  const Case cases[] = {
      {EffectKind::BlackAndWhite,
       [](const PixelBuffer&, const PixelBuffer& after) {
         // The box is the telling sample, as its red is far from its green and blue until the
         // filter levels them.
         for (const Color c : {after.At(Width / 2, Height / 2), after.At(8, 8)})
           EXPECT_TRUE(std::abs(c.r - c.g) < 0.02f && std::abs(c.g - c.b) < 0.02f) << Describe(c);
       }},
      {EffectKind::Inversion,
       [](const PixelBuffer& before, const PixelBuffer& after) {
         const Color b = before.At(8, 8), a = after.At(8, 8);
         EXPECT_TRUE(Near(a, Color(1 - b.r, 1 - b.g, 1 - b.b), 0.02f)) << Describe(a);
       }},
      {EffectKind::Fade,
       [](const PixelBuffer&, const PixelBuffer& after) {
         // Enabled without a duration, the fade must be complete in the very next frame, and black
         // is its default colour.
         EXPECT_TRUE(Near(after.At(Width / 2, Height / 2), Color::Black(), 0.02f));
       }},
      {EffectKind::WideScreenBars,
       [](const PixelBuffer& before, const PixelBuffer& after) {
         // Averages the outer three rows over the full width, so a bar that stops short of either
         // side fails too.
         EXPECT_TRUE(Near(after.Average(0, 0, Width, 3), Color::Black(), 0.01f));
         EXPECT_TRUE(Near(after.Average(0, Height - 3, Width, 3), Color::Black(), 0.01f));
         EXPECT_TRUE(Near(after.At(Width / 2, Height / 2), before.At(Width / 2, Height / 2), 0.02f));
       }},
      {EffectKind::NightVision,
       [](const PixelBuffer&, const PixelBuffer& after) {
         const Color c = after.At(Width / 2, Height / 2 + 5);
         EXPECT_GT(c.g, c.r + 0.1f) << Describe(c);
         EXPECT_GT(c.g, c.b + 0.1f) << Describe(c);
       }},
      {EffectKind::Thermal,
       [](const PixelBuffer& before, const PixelBuffer& after) {
         // Brighter things read hotter (redder and yellower) than dim ones.
         EXPECT_FALSE(Near(after.At(8, 8), before.At(8, 8), 0.1f));
         EXPECT_GT(after.At(8, 8).r, before.At(8, 8).r);
       }},
      {EffectKind::Infrared,
       [](const PixelBuffer&, const PixelBuffer& after) {
         const Color c = after.At(8, 8);
         EXPECT_GT(c.r, c.g) << Describe(c);
       }},
      {EffectKind::ColorTint,
       [](const PixelBuffer& before, const PixelBuffer& after) {
         // A sky of (0.4, 0.6, 0.8) would become (0.4, 0.51, 0.48).
         const Color b = before.At(8, 8), a = after.At(8, 8);  // default tint (1, 0.85, 0.6) multiplies
         EXPECT_TRUE(Near(a, Color(b.r, b.g * 0.85f, b.b * 0.6f), 0.03f)) << Describe(a);
       }},
      {EffectKind::HitFlash,
       [](const PixelBuffer&, const PixelBuffer& after) {
         EXPECT_TRUE(Near(after.At(0, 0), Color(0.6f, 0.6f, 0.6f), 0.05f)) << Describe(after.At(0, 0));
       }},
      {EffectKind::BloodFlash,
       [](const PixelBuffer& before, const PixelBuffer& after) {
         // The flash has to redden the border while leaving the centre as it was.
         const Color edge = after.At(0, Height / 2);
         EXPECT_GT(edge.r, edge.b) << Describe(edge);
         EXPECT_TRUE(Near(after.At(Width / 2, Height / 2), before.At(Width / 2, Height / 2), 0.02f));
       }},
      {EffectKind::SniperScope,
       [](const PixelBuffer& before, const PixelBuffer& after) {
         // Outside the lens the corner goes black; ten pixels off the centre the view must stay
         // unchanged.
         EXPECT_TRUE(Near(after.At(1, 1), Color::Black(), 0.01f));
         EXPECT_TRUE(
             Near(after.At(Width / 2 + 10, Height / 2 + 10), before.At(Width / 2 + 10, Height / 2 + 10), 0.03f));
       }},
      {EffectKind::Glitch,
       [](const PixelBuffer& before, const PixelBuffer& after) { EXPECT_NE(before.Pixels, after.Pixels); }},
      {EffectKind::RainDrops,
       [](const PixelBuffer& before, const PixelBuffer& after) { EXPECT_NE(before.Pixels, after.Pixels); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    effects->Enable(c.kind);
    c.check(plain, Frame());
    // Clears the filter at once, without a fade, so the next case starts from the plain picture.
    effects->DisableAll();
  }
  // Compares exact bytes, so even a faint remainder of one filter would fail.
  EXPECT_EQ(Frame().Pixels, plain.Pixels) << "with every filter off the picture is as before";
}

TEST_F(ImageEffectsRender, FadeInTakesItsTimeAndBarsUseTheirColour) {
  effects->Enable(EffectKind::Fade, EffectPreset::Colored(Color::White()), 1.0f);
  for (int i = 0; i < 30; ++i) Frame();  // half a second
  // The tolerance of 0.02 covers about one frame, as 1/60 of a one-second fade is 0.017.
  EXPECT_NEAR(effects->Weight(EffectKind::Fade), 0.5f, 0.02f);
  const Color half = Centre(Frame());
  // Half way from the box's green of 0.1 to white is 0.55, well past the 0.4 this asks for.
  EXPECT_GT(half.g, Centre(plain).g + 0.3f) << Describe(half);
  effects->DisableAll();
  effects->Enable(EffectKind::WideScreenBars, EffectPreset::Colored(Color::Green(), 0.25f));
  PixelBuffer bars = Frame();
  // Row Height / 8 lies inside the upper bar, while the middle row below must still show the
  // picture.
  EXPECT_TRUE(Near(bars.At(Width / 2, Height / 8), Color(0, 1, 0)));
  EXPECT_FALSE(Near(bars.At(8, Height / 2), Color(0, 1, 0)));
}

TEST(ImageEffects, FlashesFadeOutAndFiltersKeepFadingWhilePaused) {
  Engine e;
  ImageEffects* fx = e.CreateGameObject("Camera")->AddComponent<ImageEffects>();
  e.GetTime().SetTimeScale(0);  // a paused game still sees its filters move
  // A flash starts at full weight and falls to zero, while Enable with a duration starts at zero
  // and climbs to the preset's intensity.
  fx->Flash(EffectKind::HitFlash, 0.3f);
  fx->Enable(EffectKind::NightVision, EffectPreset::Soft(), 0.2f);
  EXPECT_FLOAT_EQ(fx->Weight(EffectKind::HitFlash), 1.0f);
  EXPECT_FLOAT_EQ(fx->Weight(EffectKind::NightVision), 0.0f);
  e.Frame(0.1f);
  // After 0.1 s the flash has lost a third of its 0.3 s: 1 - 0.1 / 0.3 = 2/3. The other filter is
  // half way through 0.2 s towards 0.5, which gives 0.25.
  EXPECT_NEAR(fx->Weight(EffectKind::HitFlash), 2.0f / 3.0f, 1e-3f);
  EXPECT_NEAR(fx->Weight(EffectKind::NightVision), 0.25f, 1e-3f);
  // The total of 0.35 s overshoots both durations, so the weights must stop at their ends instead
  // of running on to about -0.17 and 0.875.
  e.Frame(0.25f);
  EXPECT_FLOAT_EQ(fx->Weight(EffectKind::HitFlash), 0.0f);
  EXPECT_FLOAT_EQ(fx->Weight(EffectKind::NightVision), 0.5f);  // held at the preset's intensity
  fx->Disable(EffectKind::NightVision, 0.5f);
  // A filter that is fading out still counts as active.
  EXPECT_TRUE(fx->IsActive(EffectKind::NightVision));
  e.Frame(0.25f);
  // Half of the 0.5 s fade-out has passed, leaving half of the weight it held: 0.5 × 0.5 = 0.25.
  EXPECT_NEAR(fx->Weight(EffectKind::NightVision), 0.25f, 1e-3f);
  fx->Enable(EffectKind::RainDrops, 0.5f);
  // One filter is part way out and another has just been enabled; both must be gone at once, with
  // no frame in between.
  fx->DisableAll();
  EXPECT_FALSE(fx->AnyActive());
}

}  // namespace
