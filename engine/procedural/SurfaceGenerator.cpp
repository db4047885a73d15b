/*
 * Paints a square picture and a matching height field by running one recipe function per pixel.
 * Generate rounds the size, seeds a single noise source, looks up the recipe for the kind and
 * stores what it returns. Recipes are plain functions of the pixel's place and share no changing
 * state, so pixels do not depend on the order they are computed in. They reach the noise through
 * Tiling, which passes it a period along with the coordinates.
 */
#include "engine/procedural/SurfaceGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/procedural/Noise.h"

namespace engine {
namespace {

// What a recipe returns for one pixel: the colour before tinting, and a height that may stray
// outside 0..1 until Generate clamps it.
struct Texel {
  Color color;
  float height;
};

Color Scale(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
// Does not clamp t, and sets alpha to 1 whatever the inputs hold.
Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}
Color Offset(const Color& c, float d) { return {c.r + d, c.g + d, c.b + d, c.a}; }
// An S-curve from 0 at e0 to 1 at e1, flat at both ends. The edges must differ, since their
// distance is the divisor. Smooth(0.45, 0.6, 0.525) is halfway and gives 0.5.
float Smooth(float e0, float e1, float x) {
  const float t = Mathf::Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

// Noise sampled so a whole picture holds `cells` lattice cells each way and wraps at its edges.
class Tiling {
 public:
  explicit Tiling(const Noise& noise) : _noise(noise) {}
  /// Fractal noise about -1..1 at picture coordinates u, v in 0..1, `cells` bumps across.
  float Fractal(float u, float v, int cells, int octaves = 4, float shift = 0) const {
    // The shift moves the sample to another part of the noise, so two layers with equal cell
    // counts need not look alike. The period is the cell count, matching the span that u and v
    // cover.
    return _noise.Fractal(u * cells + shift, v * cells + shift, octaves, cells);
  }
  float ValueFractal(float u, float v, int cells, int octaves) const {
    float sum = 0, amplitude = 1, total = 0;
    // Cells double with each octave, and the period passed to the noise doubles with them, so the
    // finer octaves repeat across the picture too.
    for (int o = 0, c = cells; o < octaves; ++o, c *= 2) {
      sum += amplitude * _noise.Value(u * c, v * c, c);
      total += amplitude;
      amplitude *= 0.5f;
    }
    // Dividing by the summed amplitudes keeps the result in the range of a single octave; it needs
    // at least one octave.
    return sum / total;
  }
  /// A fresh 0..1 value per cell of a pattern (one brick, one plank).
  float Cell(int i, int j) const { return _noise.Hash(i, j, 77); }
  /// A fresh 0..1 value per pixel (grain, speckle).
  float Grain(int x, int y) const { return _noise.Hash(x & 255, y & 255, (x >> 8) + 31 * (y >> 8)); }

 private:
  // Only a reference is held, so the noise must outlive this object.
  const Noise& _noise;
};

using Recipe = Texel (*)(const Tiling&, float u, float v, int x, int y);

Texel GreyValue(const Tiling& t, float u, float v, int, int) {
  const float n = t.ValueFractal(u, v, 4, 5);
  return {{n, n, n, 1}, n};
}

Texel GreyGradient(const Tiling& t, float u, float v, int, int) {
  // Moves noise of about -1..1 to about 0..1, so it can serve as both brightness and height.
  const float n = 0.5f + 0.5f * t.Fractal(u, v, 4, 5);
  return {{n, n, n, 1}, n};
}

Texel Concrete(const Tiling& t, float u, float v, int x, int y) {
  const float fine = t.Fractal(u, v, 32, 3);
  // Only peaks of the noise above 0.45 become pits, fully formed at 0.6. The same value darkens
  // the colour and lowers the height, so the two agree.
  const float pit = Smooth(0.45f, 0.6f, t.Fractal(u, v, 24, 2, 3.7f));
  const float g = 0.56f + 0.07f * t.Fractal(u, v, 4) + 0.03f * fine + 0.05f * (t.Grain(x, y) - 0.5f) - 0.15f * pit;
  return {{g, g * 0.99f, g * 0.96f, 1}, 0.55f + 0.25f * fine - 0.4f * pit};
}

Texel Brick(const Tiling& t, float u, float v, int, int) {
  const int rows = 8, cols = 4;
  const float yy = v * rows;
  const int row = int(std::floor(yy));
  // Odd rows shift by half a brick. The row count is even, so the alternation carries on from the
  // last row to the first of the next copy.
  const float xx = u * cols + ((row & 1) ? 0.5f : 0.0f);
  const int col = int(std::floor(xx));
  // Distance to the brick's edge in brick heights (a brick is two heights long).
  const float fx = xx - col, fy = yy - row;
  // A brick is 1/4 wide and 1/8 high, so distances across are doubled to make the joints equally
  // thick in both directions.
  const float edge = std::min(std::min(fx, 1 - fx) * 2, std::min(fy, 1 - fy));
  const float mortar = 0.07f;
  // 0 is mortar and 1 is brick, with a rounded edge between 0.07 and 0.13.
  const float face = Smooth(mortar, mortar + 0.06f, edge);
  // The modulo gives both halves of a brick split by the picture's edge one shade: in an odd row u
  // = 0.9 gives xx = 4.1, column 4, which wraps to column 0.
  const float shade = 0.82f + 0.3f * t.Cell(col % cols, row % rows);
  const Color brick = Scale({0.56f, 0.26f, 0.18f, 1}, shade + 0.08f * t.Fractal(u, v, 16, 3));
  const Color joint = Offset({0.66f, 0.64f, 0.6f, 1}, 0.05f * t.Fractal(u, v, 32, 2));
  return {Mix(joint, brick, face), 0.15f + 0.7f * face + 0.1f * t.Fractal(u, v, 32, 2)};
}

Texel Plaster(const Tiling& t, float u, float v, int x, int y) {
  // Used for both colour and height, so raised spots are also the lighter ones.
  const float fine = t.Fractal(u, v, 48, 3);
  const float d = 0.05f * t.Fractal(u, v, 3) + 0.025f * fine + 0.02f * (t.Grain(x, y) - 0.5f);
  return {Offset({0.86f, 0.82f, 0.74f, 1}, d), 0.5f + 0.4f * fine};
}

Texel Sand(const Tiling& t, float u, float v, int x, int y) {
  // Ripples across the rows, bent by broad noise; whole waves per picture keep it tiling.
  const float ripple = std::sin(2 * Mathf::PI * (v * 12 + 0.8f * t.Fractal(u, v, 3, 3)));
  const float grain = t.Grain(x, y) - 0.5f;
  const Color c =
      Scale({0.80f, 0.66f, 0.43f, 1}, 0.95f + 0.04f * ripple + 0.06f * t.Fractal(u, v, 4, 3) + 0.08f * grain);
  return {c, 0.5f + 0.3f * ripple + 0.1f * grain};
}

Texel Snow(const Tiling& t, float u, float v, int x, int y) {
  const float drift = t.Fractal(u, v, 4);
  // Glints are single pixels: values above 0.996 are about 4 in 1000 if the grain is evenly
  // spread.
  const float glint = t.Grain(x, y) > 0.996f ? 0.08f : 0.0f;
  const Color c =
      Offset({0.90f + 0.03f * drift, 0.93f + 0.03f * drift, 0.98f, 1}, glint + 0.015f * t.Fractal(u, v, 32, 2));
  return {c, 0.5f + 0.4f * drift};
}

Texel Asphalt(const Tiling& t, float u, float v, int x, int y) {
  // One value per pixel stands for a stone: the top tenth of the range is lighter, the bottom
  // tenth darker, and the height follows it directly.
  const float stone = t.Grain(x, y);
  const float d = (stone > 0.9f   ? 0.12f
                   : stone < 0.1f ? -0.04f
                                  : 0.0f) +
                  0.04f * t.Fractal(u, v, 3, 3) + 0.03f * t.Fractal(u, v, 64, 2);
  return {Offset({0.2f, 0.2f, 0.21f, 1}, d), 0.4f + 0.4f * stone};
}

Texel AsphaltMarkings(const Tiling& t, float u, float v, int x, int y) {
  Texel ground = Asphalt(t, u, v, x, y);
  // The stripe is 0.06 of the width. Subtracting the start of the current half leaves the place
  // within it, so each half has 0.3 of paint and 0.2 of gap: v = 0.6 gives 0.1, painted, and v =
  // 0.4 stays 0.4, bare.
  const bool line = std::abs(u - 0.5f) < 0.03f && v - std::floor(v * 2) / 2 < 0.3f;
  // Worn paint: where fine noise runs high the asphalt shows through.
  if (line && t.Fractal(u, v, 32, 3, 9.1f) < 0.3f) {
    ground.color = Offset({0.88f, 0.87f, 0.8f, 1}, 0.05f * (t.Grain(x, y) - 0.5f));
    // Paint replaces the colour but is added to the height, so the stones still show through as
    // relief.
    ground.height += 0.15f;
  }
  return ground;
}

Texel CorrugatedMetal(const Tiling& t, float u, float v, int, int) {
  // Sixteen whole waves, so the ridges meet at the left and right edges.
  const float ridge = std::sin(2 * Mathf::PI * u * 16);
  // Rust runs down the sheet: streaks vary across the columns only.
  const float streak = t.Fractal(u, 0.0f, 32, 2) * 0.5f + 0.5f;
  const float rust = Smooth(0.25f, 0.5f, t.Fractal(u, v, 4, 4, 2.3f) + 0.3f * (v - 0.5f)) * streak;
  const Color metal = Offset({0.62f, 0.64f, 0.66f, 1}, 0.05f * ridge + 0.03f * t.Fractal(u, v, 16, 2));
  return {Mix(metal, {0.45f, 0.25f, 0.12f, 1}, rust), 0.5f + 0.5f * ridge};
}

Texel Wood(const Tiling& t, float u, float v, int, int) {
  const int planks = 4;
  // The limit matters only at u = 1, which would otherwise name a fifth plank.
  const int plank = std::min(int(u * planks), planks - 1);
  const float across = u * planks - plank;
  const float seam = Smooth(0.0f, 0.03f, std::min(across, 1 - across));
  const float tone = 0.9f + 0.2f * t.Cell(plank, 0);
  // Three rings per plank, bent by noise. The shift depends on the plank, so neighbours get
  // different grain.
  const float grain = 0.5f + 0.5f * std::sin(2 * Mathf::PI * (across * 3 + 2.0f * t.Fractal(u, v, 4, 3, plank * 1.7f)));
  // Squaring the grain narrows the dark rings, and the seam factor dims the colour to 0.4 at a
  // plank's edge.
  const Color c =
      Scale(Mix({0.62f, 0.44f, 0.26f, 1}, {0.42f, 0.27f, 0.15f, 1}, grain * grain), tone * (0.4f + 0.6f * seam));
  return {c, 0.3f + 0.5f * seam + 0.1f * grain};
}

Texel Camouflage(const Tiling& t, float u, float v, int, int) {
  const Color palette[4] = {
      {0.33f, 0.36f, 0.22f, 1}, {0.22f, 0.25f, 0.15f, 1}, {0.46f, 0.39f, 0.26f, 1}, {0.12f, 0.12f, 0.1f, 1}};
  Color c = palette[0];
  float h = 0.4f;
  // Each layer of blotches lies over the ones before.
  const float layers[3] = {t.Fractal(u, v, 3, 4, 0.3f) - 0.05f, t.Fractal(u, v, 4, 4, 5.9f) - 0.15f,
                           t.Fractal(u, v, 5, 4, 11.3f) - 0.25f};
  // No early exit: the last layer above zero decides both the colour and the height.
  for (int i = 0; i < 3; ++i)
    if (layers[i] > 0) {
      c = palette[i + 1];
      h = 0.5f + 0.1f * i;
    }
  return {c, h};
}

Texel Cloth(const Tiling& t, float u, float v, int, int) {
  const int threads = 64;
  const float xu = u * threads, yv = v * threads;
  // A checkerboard decides which thread is on top. Coordinates are not negative, so the casts
  // round down, and the even thread count continues the pattern across the edges.
  const bool over = ((int(xu) + int(yv)) & 1) != 0;
  const float along = over ? xu - std::floor(xu) : yv - std::floor(yv);
  // Rises from 0 at the cell's edge to 1 in the middle, like a thread bulging over the one it
  // crosses.
  const float profile = std::sin(Mathf::PI * along);
  const Color c = Scale({0.42f, 0.44f, 0.36f, 1}, 0.8f + 0.2f * profile + 0.05f * t.Fractal(u, v, 8, 2));
  return {c, profile};
}

Texel Skin(const Tiling& t, float u, float v, int, int) {
  const float blotch = t.Fractal(u, v, 5);
  const float pore = Smooth(0.4f, 0.6f, t.Fractal(u, v, 64, 1, 4.4f));
  // Blotches raise red while lowering green and blue, which reddens the skin; pores darken the
  // three alike.
  const Color c{0.85f + 0.03f * blotch - 0.03f * pore, 0.64f - 0.02f * blotch - 0.03f * pore,
                0.52f - 0.02f * blotch - 0.03f * pore, 1};
  return {c, 0.6f - 0.3f * pore + 0.1f * blotch};
}

// A new kind needs a case here and in Name. With no default, compilers can warn about a missing
// one; the return below the switch catches values outside the enum.
Recipe RecipeOf(SurfaceKind kind) {
  switch (kind) {
    case SurfaceKind::ValueNoise:
      return GreyValue;
    case SurfaceKind::GradientNoise:
      return GreyGradient;
    case SurfaceKind::Concrete:
      return Concrete;
    case SurfaceKind::Brick:
      return Brick;
    case SurfaceKind::Plaster:
      return Plaster;
    case SurfaceKind::Sand:
      return Sand;
    case SurfaceKind::Snow:
      return Snow;
    case SurfaceKind::Asphalt:
      return Asphalt;
    case SurfaceKind::AsphaltMarkings:
      return AsphaltMarkings;
    case SurfaceKind::CorrugatedMetal:
      return CorrugatedMetal;
    case SurfaceKind::Wood:
      return Wood;
    case SurfaceKind::Camouflage:
      return Camouflage;
    case SurfaceKind::Cloth:
      return Cloth;
    case SurfaceKind::Skin:
      return Skin;
  }
  return GreyValue;
}

// The smallest power of two that holds `size`, within 16 to 2048: 300 gives 512, 0 or a negative
// size gives 16, and 5000 gives 2048.
int PowerOfTwo(int size) {
  int n = 16;
  while (n < size && n < 2048) n *= 2;
  return n;
}

}  // namespace

std::string_view SurfaceGenerator::Name(SurfaceKind kind) {
  switch (kind) {
    case SurfaceKind::ValueNoise:
      return "ValueNoise";
    case SurfaceKind::GradientNoise:
      return "GradientNoise";
    case SurfaceKind::Concrete:
      return "Concrete";
    case SurfaceKind::Brick:
      return "Brick";
    case SurfaceKind::Plaster:
      return "Plaster";
    case SurfaceKind::Sand:
      return "Sand";
    case SurfaceKind::Snow:
      return "Snow";
    case SurfaceKind::Asphalt:
      return "Asphalt";
    case SurfaceKind::AsphaltMarkings:
      return "AsphaltMarkings";
    case SurfaceKind::CorrugatedMetal:
      return "CorrugatedMetal";
    case SurfaceKind::Wood:
      return "Wood";
    case SurfaceKind::Camouflage:
      return "Camouflage";
    case SurfaceKind::Cloth:
      return "Cloth";
    case SurfaceKind::Skin:
      return "Skin";
  }
  // Reached only by a value that is not one of the listed kinds.
  return "?";
}

SurfaceImage SurfaceGenerator::Generate(SurfaceKind kind, const SurfaceSettings& s) {
  const int n = PowerOfTwo(s.Size);
  const Noise noise(s.Seed);
  const Tiling tiling(noise);
  const Recipe recipe = RecipeOf(kind);
  SurfaceImage image;
  image.Size = n;
  image.Albedo = PixelBuffer(n, n);
  image.Height.resize(std::size_t(n) * n);
  const Color& tint = s.Tint;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Dividing by n keeps u and v below 1: the last column is at (n - 1) / n, and the next step
      // would be column 0 of the following copy, so no column appears twice.
      const Texel t = recipe(tiling, float(x) / n, float(y) / n, x, y);
      // The tint's alpha is ignored and the picture is opaque. Colours are passed on without
      // clamping here.
      image.Albedo.Set(x, y, {t.color.r * tint.r, t.color.g * tint.g, t.color.b * tint.b, 1});
      // Stored row by row, in the same x and y as the colour.
      image.Height[std::size_t(y) * n + x] = Mathf::Clamp01(t.height);
    }
  return image;
}

}  // namespace engine
