// Generated surfaces: seamless tiling, one picture per seed, recognisable colours, relief that
// turns into normals the right way, and a cache that makes each surface once.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/procedural/SurfaceGenerator.h"
#include "engine/procedural/TextureCache.h"

using namespace engine;

namespace {

// The seamless and seed test walks this list, so a kind left out of it is not checked there.
const SurfaceKind AllKinds[] = {SurfaceKind::ValueNoise,
                                SurfaceKind::GradientNoise,
                                SurfaceKind::Concrete,
                                SurfaceKind::Brick,
                                SurfaceKind::Plaster,
                                SurfaceKind::Sand,
                                SurfaceKind::Snow,
                                SurfaceKind::Asphalt,
                                SurfaceKind::AsphaltMarkings,
                                SurfaceKind::CorrugatedMetal,
                                SurfaceKind::Wood,
                                SurfaceKind::Camouflage,
                                SurfaceKind::Cloth,
                                SurfaceKind::Skin};

// Adds one width and one height before the remainder, so coordinates from minus one size upwards
// wrap instead of going negative: on a 128 picture, x = -1 gives 127 and x = 128 gives 0. The
// weights sum to 1, so white reads 1.
float Luma(const PixelBuffer& p, int x, int y) {
  const Color c = p.At((x + p.Width) % p.Width, (y + p.Height) % p.Height);
  return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// Mean step in brightness between neighbouring pixels across the picture's wrap (column n-1 to
// 0, row n-1 to 0) and inside it.
std::pair<float, float> SeamAndInsideSteps(const PixelBuffer& p) {
  // Stands for both the width and the height, so the picture must be square.
  const int n = p.Width;
  float seam = 0, inside = 0;
  for (int i = 0; i < n; ++i) {
    seam += std::abs(Luma(p, n - 1, i) - Luma(p, 0, i)) + std::abs(Luma(p, i, n - 1) - Luma(p, i, 0));
    // The inside sample is a single cut through the middle in each direction. It has as many pixel
    // pairs as the seam, so the two sums compare like with like.
    inside += std::abs(Luma(p, n / 2 - 1, i) - Luma(p, n / 2, i)) + std::abs(Luma(p, i, n / 2 - 1) - Luma(p, i, n / 2));
  }
  // Each sum holds 2n steps, n across the columns and n across the rows.
  return {seam / (2 * n), inside / (2 * n)};
}

// Averages the whole picture, so joints, grain and stains all weigh in by the area they cover.
Color Mean(const PixelBuffer& p) { return p.Average(0, 0, p.Width, p.Height); }

TEST(SurfaceGenerator, EveryKindTilesSeamlesslyAndIsFixedBySeed) {
  for (SurfaceKind kind : AllKinds) {
    SCOPED_TRACE(std::string(SurfaceGenerator::Name(kind)));
    const SurfaceImage a = SurfaceGenerator::Generate(kind, {128, 5});
    ASSERT_EQ(a.Albedo.Width, 128);
    ASSERT_EQ(a.Height.size(), 128u * 128u);
    const auto [seam, inside] = SeamAndInsideSteps(a.Albedo);
    // The seam is judged against the picture's own roughness, because a step that is normal in
    // asphalt would be a visible line in snow. The constant, about one level of an 8-bit channel,
    // keeps a nearly flat picture from failing on rounding.
    EXPECT_LE(seam, 2 * inside + 0.004f) << "seam " << seam << " inside " << inside;
    // Calls the generator again rather than the cache, so equal bytes show that the result depends
    // only on the arguments.
    EXPECT_EQ(SurfaceGenerator::Generate(kind, {128, 5}).Albedo.Pixels, a.Albedo.Pixels);
    EXPECT_NE(SurfaceGenerator::Generate(kind, {128, 6}).Albedo.Pixels, a.Albedo.Pixels);
    // A NaN fails too, since both comparisons are false for it.
    for (float h : a.Height) ASSERT_TRUE(h >= 0 && h <= 1);
  }
}

TEST(SurfaceGenerator, KindsLookLikeWhatTheyAreNamed) {
  // The white default tint lets each kind show its own colours; only the metal sheet below passes
  // another.
  auto mean = [](SurfaceKind k, Color tint = Color::White()) {
    return Mean(SurfaceGenerator::Generate(k, {64, 1, tint}).Albedo);
  };
  const Color snow = mean(SurfaceKind::Snow), asphalt = mean(SurfaceKind::Asphalt), sand = mean(SurfaceKind::Sand);
  const Color brick = mean(SurfaceKind::Brick), concrete = mean(SurfaceKind::Concrete);
  // The limits are on the sum of three channels: 2.6 is a mean of about 0.87 for each, and the 0.8
  // for asphalt about 0.27.
  EXPECT_GT(snow.r + snow.g + snow.b, 2.6f);
  EXPECT_GE(snow.b, snow.r) << "snow leans blue";
  EXPECT_LT(asphalt.r + asphalt.g + asphalt.b, 0.8f);
  EXPECT_TRUE(sand.r > sand.g && sand.g > sand.b + 0.1f) << "ochre";
  EXPECT_GT(brick.r, brick.g + 0.15f) << "red brick";
  EXPECT_LT(std::abs(concrete.r - concrete.b), 0.05f) << "concrete is grey";
  const Color blueSheet = mean(SurfaceKind::CorrugatedMetal, {0.2f, 0.4f, 1, 1});
  // The tint has five times as much blue as red, so a factor of 1.5 leaves room for colour in the
  // sheet itself.
  EXPECT_GT(blueSheet.b, blueSheet.r * 1.5f) << "the tint recolours";
  // The white dashes of the marked road lift its mean above plain asphalt.
  EXPECT_GT(Luma(SurfaceGenerator::Generate(SurfaceKind::AsphaltMarkings, {64, 1}).Albedo, 32, 4), 0.6f);
}

TEST(SurfaceGenerator, BrickJointsRunAlongTheRowsAndSizesRoundUpToAPowerOfTwo) {
  const SurfaceImage b = SurfaceGenerator::Generate(SurfaceKind::Brick, {100});
  ASSERT_EQ(b.Size, 128);
  // Eight courses: a joint at every 16th row, brick faces between.
  float joint = 0, face = 0;
  // With 128 / 8 = 16 rows to a course, row 16 is a boundary and row 24 the middle of a course.
  // Averaging along the whole row lets the upright joints crossing row 24 lower the mean only a
  // little.
  for (int x = 0; x < 128; ++x) {
    joint += b.HeightAt(x, 16);
    face += b.HeightAt(x, 24);
  }
  EXPECT_LT(joint / 128, 0.35f);
  EXPECT_GT(face / 128, 0.7f);
  // 4096 is already a power of two, so this checks the upper limit on size, not the rounding.
  EXPECT_EQ(SurfaceGenerator::Generate(SurfaceKind::Sand, {4096}).Size, 2048);
}

TEST(NormalMap, SlopesTiltTheNormalAwayFromTheRiseAndFlatGroundFacesStraightOut) {
  SurfaceImage ramp;
  ramp.Size = 16;
  // In every row column 7 has 0 on its left and 1 on its right, column 9 has the reverse, and
  // column 3 lies on level ground.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) ramp.Height.push_back(x == 8 ? 1.0f : x == 7 ? 0.5f : 0.0f);
  const PixelBuffer n = NormalMap::FromHeight(ramp, 16);  // one height unit per texel on this small picture
  // A normal's -1..1 components are stored as 0..1, so 0.5 means no tilt and a red below it points
  // left. Straight out is therefore (0.5, 0.5, 1).
  EXPECT_LT(n.At(7, 4).r, 0.4f) << "rising to the right tilts the normal left";
  EXPECT_GT(n.At(9, 4).r, 0.6f) << "falling to the right tilts it right";
  EXPECT_NEAR(n.At(3, 4).r, 0.5f, 0.01f);
  EXPECT_NEAR(n.At(3, 4).g, 0.5f, 0.01f);
  EXPECT_GT(n.At(3, 4).b, 0.99f);
}

TEST(TextureCache, MakesEachSurfaceOnceAndCountsTheTimeItTook) {
  Engine engine;
  TextureCache& cache = engine.GetService<TextureCache>();
  const SurfaceTextures a = cache.Get(SurfaceKind::Concrete, {64});
  // Compares pointers, not pixels: the second request must hand back the very same texture.
  EXPECT_EQ(cache.Get(SurfaceKind::Concrete, {64}).Albedo, a.Albedo);
  EXPECT_NE(cache.Get(SurfaceKind::Concrete, {64, 2}).Albedo, a.Albedo);
  EXPECT_NE(cache.Get(SurfaceKind::Brick, {64}).Normals, a.Normals);
  // Four requests went in, but the repeated one added nothing. The other two differ from the first
  // in seed or in kind, so both belong to the key.
  EXPECT_EQ(cache.Count(), 3u);
  EXPECT_GT(cache.GenerationSeconds(), 0);
  EXPECT_EQ(a.Albedo->Width(), 64);
  EXPECT_EQ(a.Normals->Width(), 64);
}

}  // namespace
