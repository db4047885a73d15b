// Generated surfaces as drawn: triplanar sampling keeps one scale on tall blocks, normal maps give
// relief under the sun, and macro variation breaks up the repeat of a tiled ground at a distance.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "engine/procedural/SurfaceGenerator.h"
#include "engine/render/Light.h"

using namespace engine;
using engine::testing::RenderFixture;

namespace {

using SurfaceRender = RenderFixture;

// Black and white squares, two by two per repeat.
std::shared_ptr<Texture> Checker() {
  PixelBuffer p(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) p.Set(x, y, ((x / 32 + y / 32) & 1) ? Color::White() : Color::Black());
  return std::make_shared<Texture>(std::move(p));
}

// Changes between dark and light along a line of pixels, from (x, y) stepping (dx, dy), n pixels.
int Transitions(const PixelBuffer& shot, int x, int y, int dx, int dy, int n) {
  int count = 0;
  bool light = shot.At(x, y).r > 0.5f;
  for (int i = 1; i < n; ++i) {
    const float v = shot.At(x + i * dx, y + i * dy).r;
    if ((light && v < 0.3f) || (!light && v > 0.7f)) {
      light = !light;
      ++count;
    }
  }
  return count;
}

TEST_F(SurfaceRender, TriplanarSamplingKeepsOneScaleUpATallBlock) {
  // A 1 × 4 block face on: its face coordinates run 0..1 both ways, so a plain texture stretches
  // four times up it; along the world axes one repeat spans one unit either way.
  auto* block = AddBox({0, 0, 0}, Color::White(), false, Vector3(1, 4, 1));
  Material& m = block->GetMaterial();
  m.MainTexture = Checker();
  camera->transform()->SetPosition({0, 0, -5.2f});
  const int column = Height * 4 / 5;  // pixels the block's height covers
  const int row = column / 4;
  for (bool triplanar : {false, true}) {
    SCOPED_TRACE(triplanar ? "triplanar" : "face coordinates");
    m.Triplanar = triplanar;
    const PixelBuffer shot = Frame();
    const int up = Transitions(shot, Width / 2 + row / 4, Height / 2 + column / 2 - 2, 0, -1, column - 4);
    const int across = Transitions(shot, Width / 2 - row / 2 + 2, Height / 2 + column / 8, 1, 0, row - 4);
    EXPECT_LE(across, 2);
    if (triplanar) {
      EXPECT_GE(up, 6) << "eight half-unit squares up four units";
    } else {
      EXPECT_LE(up, 2) << "two squares stretched over the whole height";
    }
  }
}

float Deviation(const std::vector<float>& values) {
  float mean = 0, square = 0;
  for (float v : values) mean += v / values.size();
  for (float v : values) square += (v - mean) * (v - mean) / values.size();
  return std::sqrt(square);
}

TEST_F(SurfaceRender, ANormalMapGivesAFlatWallReliefUnderTheSun) {
  settings->AmbientLight = settings->GroundAmbient = {0.2f, 0.2f, 0.2f, 1};
  GameObject* sun = engine.CreateGameObject("Sun");
  sun->transform()->SetForward({0.6f, -0.3f, 1});
  sun->AddComponent<Light>()->CastShadows = false;
  auto* wall = AddBox({0, 0, 3}, Color::White(), true, Vector3(6, 6, 0.2f));
  Material& m = wall->GetMaterial();
  const SurfaceImage bricks = SurfaceGenerator::Generate(SurfaceKind::Brick, {128});
  // A white picture, so only the relief changes the light.
  PixelBuffer white(128, 128);
  std::fill(white.Pixels.begin(), white.Pixels.end(), 255);
  m.MainTexture = std::make_shared<Texture>(white);
  m.Triplanar = true;
  m.Tiling = {0.5f, 0.5f};
  auto rowSpread = [&] {
    const PixelBuffer shot = Frame();
    std::vector<float> column;
    for (int y = 10; y < Height - 10; ++y) column.push_back(shot.At(Width / 2, y).r);
    return Deviation(column);
  };
  const float flat = rowSpread();
  m.NormalTexture = std::make_shared<Texture>(NormalMap::FromHeight(bricks, 4));
  const float relief = rowSpread();
  EXPECT_LT(flat, 0.01f);
  EXPECT_GT(relief, 0.03f) << "mortar joints catch the light differently from brick faces";
}

TEST_F(SurfaceRender, MacroVariationBreaksUpTheRepeatOfATiledGround) {
  GameObject* ground = engine.CreateGameObject("Ground");
  auto* r = ground->AddComponent<MeshRenderer>(MeshPrimitives::Plane(400, 400), std::make_shared<Material>());
  Material& m = r->GetMaterial();
  m.Unlit = true;
  m.MainTexture = std::make_shared<Texture>(SurfaceGenerator::Generate(SurfaceKind::Sand, {128}).Albedo);
  m.Tiling = {100, 100};  // a repeat every 4 units
  camera->transform()->SetPosition({0, 60, 0});
  camera->transform()->SetForward({0, -1, 0.0001f});
  auto blockSpread = [&] {
    const PixelBuffer shot = Frame();
    std::vector<float> means;
    for (int by = 0; by < 4; ++by)
      for (int bx = 0; bx < 4; ++bx)
        means.push_back(shot.Average(bx * Width / 4, by * Height / 4, Width / 4, Height / 4).r);
    return Deviation(means);
  };
  const float plain = blockSpread();
  m.MacroVariation = 1;
  const float varied = blockSpread();
  EXPECT_LT(plain, 0.01f) << "every part of the view shows the same repeats";
  EXPECT_GT(varied, 0.02f);
}

}  // namespace
