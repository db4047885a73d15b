// The sky pinned by pixels: the sun's disc, clouds, and the night's moon and stars.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Light.h"

using namespace engine;
using engine::testing::Describe;
using engine::testing::RenderFixture;

namespace {

using Sky = RenderFixture;

// Pixels brighter than `level` in every channel.
int BrightPixels(const PixelBuffer& shot, float level) {
  int n = 0;
  for (int y = 0; y < shot.Height; ++y)
    for (int x = 0; x < shot.Width; ++x) {
      const Color c = shot.At(x, y);
      // The weakest channel decides, so a strong blue alone does not count: (0.2, 0.35, 0.7) fails
      // a level of 0.6 on its red.
      if (c.r > level && c.g > level && c.b > level) ++n;
    }
  return n;
}

TEST_F(Sky, TheSunsDiscSitsAgainstItsLightAndCloudsBreakTheGradient) {
  // One colour from horizon to top, so a difference within the picture comes from the disc or the
  // clouds.
  settings->SkyTop = settings->SkyHorizon = {0.2f, 0.35f, 0.7f, 1};
  GameObject* sun = engine.CreateGameObject("Sun");
  sun->transform()->SetForward({0, -0.5f, -1});  // shining toward the camera from ahead and above
  sun->AddComponent<Light>();
  // Exactly against the light's direction, which puts the disc's centre in the middle of the
  // picture.
  camera->transform()->SetForward({0, 0.5f, 1});
  settings->SunDiscDegrees = 3;
  const Color disc = Frame().At(Width / 2, Height / 2);
  EXPECT_GT(disc.r, 0.95f) << Describe(disc);
  settings->SunDiscDegrees = 0;
  EXPECT_LT(Frame().At(Width / 2, Height / 2).r, 0.7f) << "no disc asked for";

  camera->transform()->SetForward({0.3f, 1, 0.2f});
  settings->CloudCover = 0.6f;
  // The disc is switched off and the clear sky's red is 0.2, so what passes 0.6 is cloud.
  const int cloudy = BrightPixels(Frame(), 0.6f);
  EXPECT_GT(cloudy, Width * Height / 10);
  EXPECT_LT(cloudy, Width * Height * 9 / 10) << "clouds with gaps between them";
}

TEST_F(Sky, TheNightSkyHasAMoonAndScatteredStars) {
  settings->SkyTop = settings->SkyHorizon = {0.01f, 0.015f, 0.04f, 1};
  settings->Night = true;
  camera->transform()->SetForward({0.2f, 0.6f, 1});
  settings->MoonDirection = {0, 1, 0};  // straight up: out of view
  const PixelBuffer stars = Frame();
  // The sky's strongest channel is 0.04, so a pixel above 0.35 has to be a star.
  const int lit = BrightPixels(stars, 0.35f);
  EXPECT_GT(lit, 5) << "no stars";
  EXPECT_LT(lit, Width * Height / 50) << "stars are points on a dark sky";
  EXPECT_EQ(BrightPixels(stars, 0.35f), lit);

  settings->MoonDirection = camera->transform()->Forward();
  const Color moon = Frame().At(Width / 2, Height / 2);
  EXPECT_GT(moon.r, 0.8f) << Describe(moon);
  settings->Night = false;
  // The moon's direction still points at the middle of the view, so a count of zero shows the moon
  // gone along with the stars.
  EXPECT_EQ(BrightPixels(Frame(), 0.35f), 0) << "no stars by day";
}

}  // namespace
