#include <gtest/gtest.h>

#include "content/prefabs/hud/WeaponIconArt.h"
#include "content/prefabs/weapons/WeaponDesign.h"
#include "content/prefabs/weapons/WeaponModelBuilder.h"

namespace {

using content::WeaponCatalog;
using content::WeaponIconArt;
using engine::PixelBuffer;

struct Cover {
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1, pixels = 0;
};

Cover CoverOf(const PixelBuffer& p) {
  Cover c;
  for (int y = 0; y < p.Height; ++y)
    for (int x = 0; x < p.Width; ++x)
      if (p.At(x, y).a > 0.5f) {
        c.left = std::min(c.left, x);
        c.right = std::max(c.right, x);
        c.top = std::min(c.top, y);
        c.bottom = std::max(c.bottom, y);
        ++c.pixels;
      }
  return c;
}

// Each picture is its own gun's side view: it fills the picture's length with room round it, the
// muzzle is the right-hand end at the barrel's height, and no two guns paint alike.
TEST(WeaponIconArt, EachPictureIsItsGunsSideViewMuzzleToTheRight) {
  std::vector<PixelBuffer> pictures;
  for (int i = 0; i < WeaponCatalog::Count; ++i) {
    SCOPED_TRACE(WeaponCatalog::Tag(i));
    const PixelBuffer p = WeaponIconArt::Paint(i, WeaponIconArt::Width, WeaponIconArt::Height);
    ASSERT_EQ(p.Width, WeaponIconArt::Width);
    const Cover c = CoverOf(p);
    ASSERT_GT(c.pixels, 0);
    EXPECT_GT(c.left, 0);
    EXPECT_LT(c.right, p.Width - 1);
    EXPECT_GT(c.top, 0);
    EXPECT_LT(c.bottom, p.Height - 1);
    // As large as fits: one pair of sides nearly touches the picture's edges.
    EXPECT_TRUE(c.right - c.left > p.Width * 0.9f || c.bottom - c.top > p.Height * 0.85f);
    // The muzzle's row, where the gun reaches furthest right.
    const content::WeaponModel& m = content::WeaponModelBuilder::Model(i);
    const engine::Vector3 low = m.Shape.BoundsMin(), high = m.Shape.BoundsMax();
    const float muzzleRow = c.top + (high.y - m.Muzzle.y) / (high.y - low.y) * static_cast<float>(c.bottom - c.top);
    bool atMuzzle = false;
    for (int y = static_cast<int>(muzzleRow) - 2; y <= static_cast<int>(muzzleRow) + 2; ++y)
      atMuzzle = atMuzzle || p.At(c.right, y).a > 0.5f;
    EXPECT_TRUE(atMuzzle) << "the right-hand end is not the muzzle";
    for (std::size_t k = 0; k < pictures.size(); ++k)
      EXPECT_NE(pictures[k].Pixels, p.Pixels) << "paints like " << WeaponCatalog::Tag(static_cast<int>(k));
    pictures.push_back(p);
  }
  EXPECT_EQ(WeaponIconArt::Paint(3, 200, 100).Pixels, WeaponIconArt::Paint(3, 200, 100).Pixels) << "not deterministic";
}

// The parts show as shades, not one flat colour, and the outline stays darker than the gun.
TEST(WeaponIconArt, PartsReadByTheirShadesAndTheRimIsDark) {
  const PixelBuffer p =
      WeaponIconArt::Paint(WeaponCatalog::IndexOf("AK47"), WeaponIconArt::Width, WeaponIconArt::Height);
  float darkest = 1, brightest = 0;
  float rim = 0;
  int rims = 0;
  for (int y = 0; y < p.Height; ++y)
    for (int x = 0; x < p.Width; ++x) {
      const engine::Color c = p.At(x, y);
      const float light = (c.r + c.g + c.b) / 3;
      if (c.a > 0.99f) {
        darkest = std::min(darkest, light);
        brightest = std::max(brightest, light);
      } else if (c.a > 0.3f) {
        rim += light;
        ++rims;
      }
    }
  EXPECT_GT(brightest - darkest, 0.2f);
  ASSERT_GT(rims, 0);
  EXPECT_LT(rim / rims, brightest);
}

}  // namespace
