/*
 * Draws each weapon's model into a small picture with a software rasteriser. Build asks Paint for
 * one picture per catalogue weapon; Paint has the model rasterised at three times the size,
 * averages the samples down to texels and then adds a dark outline. Coverage travels in the alpha
 * channel throughout, which is what gives soft edges and a clear background. Nothing is random or
 * kept between calls, so pictures can be made in any order.
 */
#include "content/prefabs/hud/WeaponIconArt.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "content/prefabs/weapons/WeaponDesign.h"
#include "content/prefabs/weapons/WeaponModelBuilder.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"

namespace content {
namespace {

using engine::Color;
using engine::Geometry;
using engine::PixelBuffer;
using engine::Vector2;
using engine::Vector3;

// Samples per picture texel along each side: the edges come out smooth at chooser size.
constexpr int Samples = 3;

// Light from above, a little in front of the gun and towards the viewer.
const Vector3 Light = glm::normalize(Vector3(0.35f, 0.85f, 0.3f));

// One point of the enlarged picture. Depth is the model's x, larger being nearer the viewer, so
// minus infinity lets the first triangle win; alpha stays 0 where nothing was drawn.
struct Sample {
  float depth = -std::numeric_limits<float>::infinity();
  Color colour{0, 0, 0, 0};
};

// The shaded colour of a point with normal `n`, vertex colour `tint` and baked occlusion `open`.
Color Shade(const Vector3& n, const Color& tint, float open) {
  // Light ranges from 0.5 on faces turned away to 1.25 on faces straight towards it, and full
  // occlusion (open at 0) cuts that to 60%.
  const float light = (0.5f + 0.75f * std::max(0.0f, glm::dot(n, Light))) * (0.6f + 0.4f * open);
  // Lifted a little towards white: black guns on the chooser's dark buttons still show their parts.
  auto lift = [light](float c) { return std::min(1.0f, 0.1f + c * light * 1.1f); };
  return {lift(tint.r), lift(tint.g), lift(tint.b), 1};
}

// The triangles that face +x, projected along x with z to the right and y up, depth-tested.
std::vector<Sample> Rasterise(const Geometry& g, int w, int h) {
  std::vector<Sample> samples(static_cast<std::size_t>(w) * h);
  const Vector3 lo = g.BoundsMin(), hi = g.BoundsMax();
  // A margin of two texels on every side, enough for the one-texel outline added later.
  const float room = 2.0f * Samples;
  // The tighter direction sets the scale, keeping proportions. At 576 × 240 samples the usable
  // area is 564 × 228, so a gun 1 long and 0.3 high gets min(564, 760) = 564. The 1e-4 floor
  // prevents division by zero for a flat model.
  const float scale =
      std::min((w - 2 * room) / std::max(hi.z - lo.z, 1e-4f), (h - 2 * room) / std::max(hi.y - lo.y, 1e-4f));
  const Vector2 offset((w - (hi.z - lo.z) * scale) / 2, (h - (hi.y - lo.y) * scale) / 2);
  // Rows count downwards, hence hi.y - p.y.
  auto onPicture = [&](const Vector3& p) { return offset + Vector2(p.z - lo.z, hi.y - p.y) * scale; };
  for (int t = 0; t < g.TriangleCount(); ++t) {
    if (g.FaceNormal(t).x <= 0) continue;
    const engine::Vertex* v[3];
    Vector2 p[3];
    for (int k = 0; k < 3; ++k) {
      v[k] = &g.Vertices[g.Indices[static_cast<std::size_t>(t) * 3 + k]];
      p[k] = onPicture(v[k]->Position);
    }
    // Twice the signed area of a triangle. Dividing by the whole triangle's signed area makes the
    // weights positive inside for either winding.
    auto edge = [](Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    const float area = edge(p[0], p[1], p[2]);
    // A triangle seen edge-on has no area to divide by.
    if (std::abs(area) < 1e-6f) continue;
    const int x0 = std::max(0, static_cast<int>(std::min({p[0].x, p[1].x, p[2].x})));
    const int x1 = std::min(w - 1, static_cast<int>(std::max({p[0].x, p[1].x, p[2].x})));
    const int y0 = std::max(0, static_cast<int>(std::min({p[0].y, p[1].y, p[2].y})));
    const int y1 = std::min(h - 1, static_cast<int>(std::max({p[0].y, p[1].y, p[2].y})));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const Vector2 c(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        const float b0 = edge(p[1], p[2], c) / area, b1 = edge(p[2], p[0], c) / area, b2 = 1 - b0 - b1;
        // Points exactly on an edge count as inside, so neighbouring triangles leave no cracks; on
        // equal depth the first one drawn stays.
        if (b0 < 0 || b1 < 0 || b2 < 0) continue;
        Sample& s = samples[static_cast<std::size_t>(y) * w + x];
        const float depth = b0 * v[0]->Position.x + b1 * v[1]->Position.x + b2 * v[2]->Position.x;
        if (depth <= s.depth) continue;
        const Vector3 n = glm::normalize(b0 * v[0]->Normal + b1 * v[1]->Normal + b2 * v[2]->Normal);
        const Color& t0 = v[0]->Tint;
        const Color& t1 = v[1]->Tint;
        const Color& t2 = v[2]->Tint;
        const Color tint(b0 * t0.r + b1 * t1.r + b2 * t2.r, b0 * t0.g + b1 * t1.g + b2 * t2.g,
                         b0 * t0.b + b1 * t1.b + b2 * t2.b);
        s = {depth, Shade(n, tint, b0 * v[0]->Occlusion + b1 * v[1]->Occlusion + b2 * v[2]->Occlusion)};
      }
  }
  return samples;
}

}  // namespace

PixelBuffer WeaponIconArt::Paint(int index, int width, int height) {
  const int w = width * Samples, h = height * Samples;
  const std::vector<Sample> samples = Rasterise(WeaponModelBuilder::Model(index).Shape, w, h);
  PixelBuffer picture(width, height);
  // Coverage is kept apart from the picture so that the outline pass reads the original values;
  // reading texels it had already darkened would let the rim spread.
  std::vector<float> cover(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Color sum(0, 0, 0, 0);
      for (int j = 0; j < Samples; ++j)
        for (int i = 0; i < Samples; ++i) {
          const Color& c = samples[static_cast<std::size_t>(y * Samples + j) * w + x * Samples + i].colour;
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
        }
      const float covered = sum.a / (Samples * Samples);
      cover[static_cast<std::size_t>(y) * width + x] = covered;
      // Colour is divided by the covered samples, not by all nine, because empty samples are black
      // and would darken the edge. With 3 of 9 covered, alpha is 0.33 and the colour is the mean
      // of those 3.
      if (covered > 0) picture.Set(x, y, Color(sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, covered));
    }
  // A dark rim round the silhouette keeps its shape on the chooser's bright selected button.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float own = cover[static_cast<std::size_t>(y) * width + x];
      if (own >= 1) continue;
      float near = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < width && ny < height)
            near = std::max(near, cover[static_cast<std::size_t>(ny) * width + nx]);
        }
      const float rim = std::max(0.0f, near - own) * 0.8f;
      if (rim <= 0) continue;
      const Color c = picture.At(x, y);
      // Black is laid under the texel's own colour. An empty texel beside a full one gets rim 0.8
      // and becomes black at alpha 0.8; a half-covered one gets rim 0.4, alpha 0.7 and its colour
      // scaled by 0.5 / 0.7. Since rim is above 0 here, a is too.
      const float a = own + rim * (1 - own);
      picture.Set(x, y, Color(c.r * own / a, c.g * own / a, c.b * own / a, a));
    }
  return picture;
}

std::shared_ptr<const Warden::WeaponIcons> WeaponIconArt::Build(engine::Engine& e) {
  auto icons = std::make_shared<Warden::WeaponIcons>();
  auto& textures = e.GetService<engine::TextureLibrary>();
  for (int i = 0; i < WeaponCatalog::Count; ++i) {
    const std::string tag = WeaponCatalog::Tag(i);
    // The sprite finds its texture by this name, so both uses must match.
    const std::string name = "WeaponIcon/" + tag;
    textures.Register(name, engine::Texture::FromPixels(Paint(i, Width, Height)));
    icons->weaponIconInfos.push_back({engine::Sprite{name, {0, 0, Width, Height}}, tag});
  }
  return icons;
}

}  // namespace content
