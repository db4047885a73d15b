/*
 * Builds the desert's meshes and the height of its dunes. House, Wall and Cover fit a given block
 * and are centred on it, while Palm, Tent and HelicopterPad stand on the ground at their origin.
 * House lays its openings face by face through Windows, and Cover chooses between Sandbags and
 * crates before centring the result. Variation comes from seeded generators, so the order of the
 * draws is part of the result; DuneHeight depends only on its position.
 */
#include "content/art/DesertProps.h"

#include <algorithm>
#include <cmath>

#include "content/art/ArtProps.h"
#include "content/art/ArtSeed.h"
#include "content/art/ArtShapes.h"
#include "engine/procedural/Noise.h"
#include "engine/procedural/Tube.h"

namespace content {
namespace {

using engine::Color;
using engine::Mathf;
using engine::ModelBuilder;
using engine::Vector2;
using engine::Vector3;

const Color Adobe(0.8f, 0.62f, 0.44f);
const Color Timber(0.38f, 0.26f, 0.16f);
const Color Opening(0.1f, 0.08f, 0.07f);
const Color Khaki(0.64f, 0.57f, 0.42f);
const Color CrateWood(0.6f, 0.46f, 0.28f);

// Whole steps that fit, but at least 1, even for a length of zero or less, so callers can divide
// by it.
int Count(float length, float step) { return std::max(1, static_cast<int>(length / step)); }

// Small windows under lintels across one face of `width`, `out` in front of it, facing by `yaw`.
void Windows(ModelBuilder& m, float width, float out, float y, float yaw, bool door) {
  // Leaves 1.2 of wall free, then allows 2.4 per opening: a width of 8 gives 2, at x = -2 and 2.
  const int n = Count(width - 1.2f, 2.4f);
  const auto at = [&](float x, float up) { return ArtShapes::OnFace(yaw, x, up, out); };
  for (int i = 0; i < n; ++i) {
    const float x = -width / 2 + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    // The door takes the place of the middle opening; with an even count it is the one after the
    // middle, and with a single opening it leaves no window.
    if (door && i == n / 2) {
      // House passes y as 1.7 above the storey's floor, so the door's centre is at 1.1 and its 2.2
      // height reaches down exactly to the ground.
      ArtShapes::Panel(m, at(x, y - 0.6f), {1.1f, 2.2f}, Opening, yaw);
      ArtShapes::Block(m, at(x, y + 0.58f), {1.5f, 0.16f, 0.2f}, Timber, yaw);
      continue;
    }
    ArtShapes::Panel(m, at(x, y), {0.7f, 0.9f}, Opening, yaw);
    ArtShapes::Block(m, at(x, y + 0.55f), {1.0f, 0.14f, 0.16f}, Timber, yaw);
  }
}

void Sandbags(ModelBuilder& m, float l, float h, float w) {
  const int rows = std::max(2, static_cast<int>(std::round(h / 0.27f)));
  const float rowH = h / static_cast<float>(rows);
  // At least two bags, because the shifted rows hold one fewer and would otherwise be empty.
  const int perRow = std::max(2, static_cast<int>(std::round(l / 0.62f)));
  const float bag = l / static_cast<float>(perRow);
  // Seeded by the counts, so walls with the same numbers of rows and bags get the same shades.
  ArtSeed random(static_cast<std::uint32_t>(perRow * 31 + rows));
  for (int r = 0; r < rows; ++r) {
    // Every other row is laid half a bag along, as bags are stacked.
    const float shift = r % 2 ? bag / 2 : 0;
    // One bag fewer keeps the shifted row within the ends. With l = 3 and bags of 0.6, the even
    // rows hold 5 bags and the odd ones 4, centred from -0.9 to 0.9.
    const int n = r % 2 ? perRow - 1 : perRow;
    for (int i = 0; i < n; ++i) {
      const float x = -l / 2 + bag * (static_cast<float>(i) + 0.5f) + shift;
      const Color c = ArtShapes::Shade(Khaki, random.Range(0.85f, 1.08f));
      // A unit ball stretched to half sizes a little over half a bag and half a row, so neighbours
      // overlap and leave no gaps.
      ArtShapes::Ball(m, {x, rowH * (static_cast<float>(r) + 0.5f), 0}, 1, c, {bag * 0.56f, rowH * 0.62f, w * 0.5f}, 6);
    }
  }
}

}  // namespace

std::shared_ptr<engine::Mesh> DesertProps::House(const Vector3& size, std::uint32_t seed) {
  ArtSeed random(seed);
  const float parapet = 0.6f, body = size.y - parapet, storey = 3.2f;
  const Color wall = ArtShapes::Shade(Adobe, random.Range(0.88f, 1.05f));
  ModelBuilder m;
  // The block is centred on the origin, so the ground lies half the height below it.
  const float base = -size.y / 2;
  ArtShapes::Block(m, {0, base + body / 2, 0}, {size.x, body, size.z}, wall);
  ArtShapes::Block(m, {0, base + 0.3f, 0}, {size.x + 0.1f, 0.6f, size.z + 0.1f}, ArtShapes::Shade(wall, 0.8f));
  // The parapet round the flat roof.
  const float top = base + body + parapet / 2;
  for (float s : {-1.0f, 1.0f}) {
    ArtShapes::Block(m, {0, top, s * (size.z / 2 - 0.15f)}, {size.x, parapet, 0.3f}, wall);
    // Shorter by 0.6, twice the parapet's thickness, to fit between the two pieces along x.
    ArtShapes::Block(m, {s * (size.x / 2 - 0.15f), top, 0}, {0.3f, parapet, size.z - 0.6f}, wall);
  }
  // Only full storeys get windows: a height of 7.5 leaves 6.9 of body, so 2 storeys and 0.5 of
  // bare wall above them.
  const int storeys = std::max(1, static_cast<int>(body / storey));
  for (int f = 0; f < storeys; ++f) {
    const float y = base + storey * static_cast<float>(f) + 1.7f;
    for (int face = 0; face < 4; ++face) {
      // Odd faces are a quarter turn round, so width and depth swap. The 0.01 added below keeps
      // the openings from lying in the wall's own plane.
      const float width = face % 2 ? size.z : size.x, depth = face % 2 ? size.x : size.z;
      // Doors appear on the ground storey only, on three of the four faces.
      Windows(m, width, depth / 2 + 0.01f, y, 90.0f * static_cast<float>(face), f == 0 && face != 3);
    }
    // A ledge of darker mud between storeys.
    if (f > 0)
      ArtShapes::Block(m, {0, base + storey * static_cast<float>(f), 0}, {size.x + 0.08f, 0.14f, size.z + 0.08f},
                       ArtShapes::Shade(wall, 0.86f));
  }
  // Beam ends under the parapet on the front and the back.
  for (float x = -size.x / 2 + 0.6f; x < size.x / 2 - 0.3f; x += 1.1f)
    for (float s : {-1.0f, 1.0f})
      ArtShapes::Block(m, {x, base + body - 0.35f, s * (size.z / 2 + 0.2f)}, {0.16f, 0.16f, 0.4f}, Timber);
  return m.Build();
}

std::shared_ptr<engine::Mesh> DesertProps::Wall(const Vector3& size) {
  return ArtProps::BoundaryWall(size, Adobe, ArtShapes::Shade(Adobe, 1.06f));
}

std::shared_ptr<engine::Mesh> DesertProps::Cover(const Vector3& size, std::uint32_t seed) {
  ArtSeed random(seed);
  const PropFootprint f(size);
  ModelBuilder m;
  // The size is tested first, so the draw happens only for low, long blocks. Three in four of
  // those become sandbags; the other blocks get crates, which continue with the same generator.
  if (f.h <= 1.5f && f.l >= 2.2f && random.Next() < 0.75f)
    Sandbags(m, f.l, f.h, f.w);
  else
    ArtProps::Crates(m, f.l, f.h, f.w, CrateWood, random);
  return ArtShapes::Centred(m, f.h, f.alongZ);
}

std::shared_ptr<engine::Mesh> DesertProps::Palm(std::uint32_t seed) {
  ArtSeed random(seed);
  const float height = random.Range(5.5f, 7.5f), lean = random.Range(0.6f, 1.6f);
  engine::TubeSettings trunk;
  for (int i = 0; i <= 5; ++i) {
    const float t = static_cast<float>(i) / 5;
    // The lean grows with the square of the height, so the trunk leaves the ground upright and
    // bends toward +x. The rings below repeat this formula to stay on the trunk; change both
    // together.
    trunk.Path.push_back({lean * t * t, height * t, 0});
  }
  trunk.Radius = 0.17f;
  trunk.Segments = 6;
  ModelBuilder m;
  m.Add(*engine::Tube::Build(trunk).ToMesh(), Vector3(0), Color(0.46f, 0.37f, 0.27f));
  // Rings of old leaf bases up the trunk.
  for (int i = 1; i < 6; ++i) {
    const float t = static_cast<float>(i) / 6;
    ArtShapes::Post(m, {lean * t * t, height * t, 0}, 0.12f, 0.2f, Color(0.38f, 0.3f, 0.21f), 6);
  }
  const Vector3 crown(lean, height, 0);
  const int fronds = 8;
  for (int i = 0; i < fronds; ++i) {
    // Fronds are 45 degrees apart and stray by up to 12, so two neighbours are never closer than
    // 21.
    const float yaw = 360.0f * static_cast<float>(i) / fronds + random.Range(-12, 12);
    const Color leaf(0.24f, random.Range(0.4f, 0.5f), 0.16f);
    // Three segments, each drooping more, so the frond arches.
    Vector3 at = crown;
    // Falls by 28 after each segment: a start of 25 gives 25, -3 and -31 degrees.
    float pitch = random.Range(15, 35);
    for (int s = 0; s < 3; ++s) {
      const engine::Quaternion turn = Mathf::Euler(0, yaw, pitch);
      const Vector3 along = turn * Vector3(1, 0, 0);
      const float length = 1.1f - 0.15f * static_cast<float>(s);
      ArtShapes::Block(m, at + along * (length / 2), {length, 0.04f, 0.55f - 0.12f * static_cast<float>(s)}, leaf,
                       turn);
      // Moves to the segment's tip, where the next, shorter and narrower one begins.
      at += along * length;
      pitch -= 28;
    }
  }
  for (int i = 0; i < 3; ++i) {
    // Steps of 2.1 radians are about 120 degrees, which spreads the three evenly round the crown.
    const float a = 2.1f * static_cast<float>(i);
    ArtShapes::Ball(m, crown + Vector3(0.22f * std::cos(a), -0.2f, 0.22f * std::sin(a)), 0.13f,
                    Color(0.35f, 0.25f, 0.12f), Vector3(1), 6);
  }
  return m.Build();
}

std::shared_ptr<engine::Mesh> DesertProps::Tent() {
  const Vector3 s = TentSize;
  // Half the depth and the height are the legs of a right triangle whose long side is the roof
  // panel. With both at 2, the panel would be 2.83 long and tilted by 45 degrees.
  const float half = s.z / 2, slope = std::hypot(half, s.y), angle = Mathf::Rad2Deg * std::atan2(s.y, half);
  const Color canvas(0.7f, 0.63f, 0.47f);
  ModelBuilder m;
  for (float side : {-1.0f, 1.0f})
    ArtShapes::Block(m, {0, s.y / 2, side * half / 2}, {s.x, 0.05f, slope},
                     ArtShapes::Shade(canvas, side < 0 ? 1 : 0.9f), Mathf::Euler(side * angle, 0, 0));
  // The closed back: a gable of canvas stepped to the slope.
  for (int i = 0; i < 6; ++i) {
    // The middle of each step: the lowest is about 0.92 of the depth wide, the highest about 0.08.
    const float t = (static_cast<float>(i) + 0.5f) / 6;
    ArtShapes::Block(m, {s.x / 2 - 0.05f, s.y * t, 0}, {0.05f, s.y / 6, s.z * (1 - t)}, ArtShapes::Shade(canvas, 0.8f));
  }
  ArtShapes::Block(m, {-s.x / 2 + 0.4f, 0.01f, 0}, {0.8f, 0.02f, s.z * 0.6f}, Opening);  // the shade inside the door
  ArtShapes::Post(m, {-s.x / 2 + 0.1f, 0, 0}, s.y + 0.2f, 0.04f, Timber, 6);
  for (float side : {-1.0f, 1.0f})
    for (float x : {-s.x / 2 - 0.4f, s.x / 2 + 0.4f})
      ArtShapes::Post(m, {x, 0, side * (half + 0.3f)}, 0.3f, 0.04f, Timber, 4);
  return m.Build();
}

std::shared_ptr<engine::Mesh> DesertProps::HelicopterPad() {
  ModelBuilder m;
  const Color concrete(0.62f, 0.6f, 0.56f), paint(0.92f, 0.9f, 0.84f);
  ArtShapes::Post(m, {0, 0, 0}, 0.04f, PadRadius, concrete, 28);
  // Each disc is 0.01 higher and smaller than the one before, so what remains visible of the
  // painted one is a ring 0.4 wide.
  ArtShapes::Post(m, {0, 0, 0}, 0.05f, PadRadius - 0.5f, paint, 28);
  ArtShapes::Post(m, {0, 0, 0}, 0.06f, PadRadius - 0.9f, concrete, 28);
  for (float x : {-1.2f, 1.2f}) ArtShapes::Block(m, {x, 0.065f, 0}, {0.6f, 0.03f, 4.0f}, paint);
  // Exactly as long as the gap between the two bars, from -0.9 to 0.9, so the three form an H
  // without overlapping.
  ArtShapes::Block(m, {0, 0.065f, 0}, {1.8f, 0.03f, 0.6f}, paint);
  for (int i = 0; i < 8; ++i) {
    const float a = Mathf::PI * static_cast<float>(i) / 4;
    ArtShapes::Ball(m, {PadRadius * std::cos(a), 0.08f, PadRadius * std::sin(a)}, 0.12f, Color(0.95f, 0.5f, 0.1f),
                    Vector3(1), 6);
  }
  return m.Build();
}

float DesertProps::DuneHeight(float x, float z) {
  // Created once, on the first call, with a fixed seed, so a position has the same height each
  // time.
  static const engine::Noise noise(7);
  // Long crests across the wind, broken up by a slower swell.
  const float crest = 0.5f + 0.5f * std::sin(x * 0.09f + 2.5f * noise.Fractal(x * 0.02f, z * 0.02f, 2));
  const float swell = 0.5f + 0.5f * noise.Fractal(x * 0.012f + 3, z * 0.012f, 2);
  // The swell scales the crests as well as lifting the ground, so dunes flatten where it is low.
  // At a swell of 0.5 the height runs from 5.5 in a trough to 10 on a crest.
  return 3 + 9 * crest * swell + 5 * swell;
}

}  // namespace content
