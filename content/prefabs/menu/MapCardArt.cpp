/*
 * Paints the pictures for the menu's map cards into pixel buffers and hands them to MenuPictures,
 * which gives back sprites. Paint runs a fixed list of scene functions, with a fresh buffer for
 * each. In every scene y grows downwards and shapes go on from back to front: sky, distance, then
 * ground over their feet. The scenes that scatter things draw from a seed with a fixed number, so
 * adding or dropping one draw shifts whatever follows it in that scene.
 */
#include "content/prefabs/menu/MapCardArt.h"

#include <array>
#include <cmath>
#include <string>

#include "content/art/ArtSeed.h"
#include "content/prefabs/menu/MenuPictures.h"
#include "content/prefabs/panels/PixelPainter.h"

namespace content {

using namespace engine;

namespace {

constexpr int W = MapCardArt::Width, H = MapCardArt::Height;
constexpr float Horizon = 178;  // the band over the card's foot starts at 228

Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

void City(PixelPainter& p) {
  ArtSeed seed(11);
  p.Gradient(0, static_cast<int>(Horizon), {0.16f, 0.2f, 0.38f}, {0.95f, 0.56f, 0.32f});
  p.Disc(170, Horizon - 6, 26, {1.0f, 0.8f, 0.5f});
  // Far towers, then the near blocks with lit windows.
  for (int x = -4; x < W; x += 18)
    p.Box(x, static_cast<int>(Horizon - seed.Range(40, 110)), x + 16, H, {0.3f, 0.3f, 0.42f});
  // The step comes at the end of the body because each block picks its own width. Starting at -10
  // lets the card's left edge cut through a block, and the 3 texels left between blocks show the
  // far towers.
  for (int x = -10; x < W;) {
    const int w = 30 + seed.Below(26), top = static_cast<int>(Horizon - seed.Range(20, 90));
    const Color wall = Shade({0.2f, 0.18f, 0.24f}, seed.Range(0.8f, 1.2f));
    p.Box(x, top, x + w, H, wall);
    // Windows run down past 212 and the road painted later covers them. Across, one is drawn only
    // if it ends inside the wall: a block 30 wide gets three, at 5, 14 and 23 from its left side.
    for (int wy = top + 8; wy < 240; wy += 12)
      for (int wx = x + 5; wx + 5 < x + w; wx += 9)
        p.Box(wx, wy, wx + 5, wy + 6, seed.Next() < 0.45f ? Color{1.0f, 0.82f, 0.45f} : Shade(wall, 0.7f));
    x += w + 3;
  }
  p.Box(0, 212, W, H, {0.12f, 0.12f, 0.14f});
  for (int x = 6; x < W; x += 34) p.Box(x, 222, x + 18, 225, {0.95f, 0.9f, 0.7f});
}

// The crown leans right by 0.18 of the height: a palm 80 tall at x 60 has it at x 74.4. Six fronds
// fan round it on a flat ellipse lowered by 12, so most tips hang below the crown.
void Palm(PixelPainter& p, float x, float ground, float height) {
  const Color trunk{0.42f, 0.3f, 0.18f}, leaf{0.2f, 0.42f, 0.18f};
  const Vector2 top{x + height * 0.18f, ground - height};
  p.Line({x, ground}, top, 5, trunk);
  for (int i = 0; i < 6; ++i) {
    const float a = -2.8f + i * 1.1f;
    const Vector2 tip{top.x + std::cos(a) * 30, top.y + std::sin(a) * 14 + 12};
    p.Polygon(
        {top, {(top.x + tip.x) / 2, (top.y + tip.y) / 2 - 6}, tip, {(top.x + tip.x) / 2, (top.y + tip.y) / 2 + 2}},
        leaf);
  }
}

// Each dune hides what was painted under its line, so the house has to follow the far dune it
// stands on.
void Desert(PixelPainter& p) {
  p.Gradient(0, static_cast<int>(Horizon), {0.3f, 0.56f, 0.86f}, {0.98f, 0.88f, 0.66f});
  p.Disc(60, 60, 20, {1.0f, 0.97f, 0.82f});
  p.Below([](int x) { return Horizon - 18 + 10 * std::sin(x * 0.03f + 1.0f); }, {0.86f, 0.7f, 0.46f});
  // An adobe house on the far dune.
  const Color adobe{0.76f, 0.56f, 0.38f};
  p.Box(150, 138, 210, 172, adobe);
  p.Box(146, 134, 214, 140, Shade(adobe, 0.85f));
  p.Box(172, 152, 184, 172, {0.3f, 0.2f, 0.14f});
  p.Box(194, 146, 204, 154, {0.3f, 0.2f, 0.14f});
  p.Below([](int x) { return Horizon + 14 + 14 * std::sin(x * 0.022f + 3.0f); }, {0.93f, 0.77f, 0.5f});
  p.Below([](int x) { return 205 + 10 * std::sin(x * 0.05f); }, {0.8f, 0.62f, 0.38f});
  Palm(p, 60, 200, 80);
  Palm(p, 96, 196, 58);
}

void Dockyard(PixelPainter& p) {
  ArtSeed seed(23);
  p.Gradient(0, static_cast<int>(Horizon), {0.2f, 0.27f, 0.36f}, {0.62f, 0.68f, 0.72f});
  // A gantry crane over the quay.
  const Color crane{0.95f, 0.7f, 0.15f};
  p.Box(30, 62, 38, 180, crane);
  p.Box(92, 62, 100, 180, crane);
  p.Box(10, 56, 200, 66, crane);
  p.Line({38, 116}, {92, 66}, 3, crane);
  p.Line({140, 66}, {140, 110}, 1.5f, {0.15f, 0.15f, 0.15f});
  p.Box(132, 110, 148, 118, {0.7f, 0.16f, 0.12f});  // a container on the hook
  const std::array<Color, 5> colours{
      {{0.7f, 0.16f, 0.12f}, {0.15f, 0.32f, 0.6f}, {0.2f, 0.48f, 0.28f}, {0.85f, 0.45f, 0.12f}, {0.6f, 0.6f, 0.62f}}};
  for (int row = 0; row < 4; ++row)
    for (int x = -6 + (row % 2) * 20; x < W; x += 46) {
      // The threshold is 0, 0.25, 0.5 and 0.75 from the bottom row up, which thins the stacks
      // towards the top. A skipped slot uses one draw, a filled one a second for its colour.
      if (seed.Next() < 0.25f * row) continue;
      const Color c = colours[static_cast<size_t>(seed.Below(static_cast<int>(colours.size())))];
      const int y1 = 196 - row * 20;
      p.Box(x, y1 - 19, x + 44, y1, c);
      for (int rib = x + 3; rib < x + 44; rib += 4) p.Box(rib, y1 - 18, rib + 1, y1 - 1, Shade(c, 0.75f));
    }
  p.Box(0, 196, W, 204, {0.45f, 0.45f, 0.46f});
  p.Gradient(204, H, {0.12f, 0.3f, 0.36f}, {0.05f, 0.14f, 0.18f});
  for (int y = 210; y < 228; y += 5)
    for (int x = static_cast<int>(seed.Range(0, 20)); x < W; x += 28)
      p.Box(x, y, x + 12, y + 1, {0.5f, 0.7f, 0.75f, 0.6f});
}

// Three overlapping tiers, each higher and narrower than the last. With height 50 and ground 196
// the bases are at 190, 176 and 162 and the tips at 169, 155 and 141, so each tier starts 7 texels
// below the tip of the one under it.
void Pine(PixelPainter& p, float x, float ground, float height) {
  const Color needles{0.1f, 0.3f, 0.2f}, snow{0.95f, 0.97f, 1.0f};
  p.Box(static_cast<int>(x - 2), static_cast<int>(ground - 8), static_cast<int>(x + 2), static_cast<int>(ground),
        {0.3f, 0.2f, 0.12f});
  for (int tier = 0; tier < 3; ++tier) {
    const float base = ground - 6 - tier * height * 0.28f, half = height * (0.34f - tier * 0.08f);
    const float tip = base - height * 0.42f;
    p.Polygon({{x - half, base}, {x + half, base}, {x, tip}}, needles);
    p.Polygon(
        {{x - half * 0.35f, tip + (base - tip) * 0.35f}, {x + half * 0.35f, tip + (base - tip) * 0.35f}, {x, tip}},
        snow);
  }
}

void Snow(PixelPainter& p) {
  ArtSeed seed(37);
  p.Gradient(0, static_cast<int>(Horizon), {0.45f, 0.6f, 0.8f}, {0.86f, 0.9f, 0.96f});
  const Color rock{0.52f, 0.56f, 0.64f}, snow{0.96f, 0.97f, 1.0f};
  p.Polygon({{-20, Horizon}, {70, 60}, {160, Horizon}}, rock);
  p.Polygon({{40, 110}, {70, 60}, {100, 110}, {84, 102}, {70, 112}, {56, 100}}, snow);
  p.Polygon({{90, Horizon}, {190, 80}, {290, Horizon}}, Shade(rock, 0.9f));
  p.Polygon({{160, 110}, {190, 80}, {220, 110}, {204, 104}, {190, 114}, {176, 104}}, snow);
  p.Below([](int x) { return Horizon - 6 + 8 * std::sin(x * 0.025f); }, {0.9f, 0.93f, 0.98f});
  for (int i = 0; i < 7; ++i) Pine(p, 12.0f + i * 38 + seed.Range(-6, 6), 196 + seed.Range(-4, 4), seed.Range(46, 70));
  p.Below([](int x) { return 200 + 5 * std::sin(x * 0.04f + 2.0f); }, snow);
  for (int i = 0; i < 60; ++i) p.Disc(seed.Range(0, W), seed.Range(0, 228), seed.Range(0.8f, 1.8f), {1, 1, 1, 0.85f});
}

}  // namespace

// The order of `painters` is the order of the sprites, and BuildLocations picks them by theme
// index, so it must match the catalog's themes.
std::vector<Sprite> MapCardArt::Paint(Engine& e) {
  using Painter = void (*)(PixelPainter&);
  const std::array<Painter, 4> painters{City, Desert, Dockyard, Snow};
  std::vector<Sprite> sprites;
  for (size_t i = 0; i < painters.size(); ++i) {
    PixelBuffer pixels(W, H);
    PixelPainter painter(pixels);
    painters[i](painter);
    sprites.push_back(MenuPictures::Register(e, "menu/map-card" + std::to_string(i), std::move(pixels)));
  }
  return sprites;
}

}  // namespace content
