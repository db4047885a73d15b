/*
 * Builds the snowfield's meshes in code from blocks, lathed cones, cylinders and panels, gathered
 * with their colours in a ModelBuilder, and supplies the hill heights and the snowfall settings.
 * Cabin, Wall and Cover fill a block of a given size, while Pine, Fence and Lake have fixed
 * proportions and rest on the ground at the origin. Variation comes from an ArtSeed made inside
 * the call, so a seed gives the same mesh again; adding or moving a draw changes what the later
 * draws give.
 */
#include "content/art/SnowProps.h"

#include <algorithm>
#include <cmath>

#include "content/art/ArtProps.h"
#include "content/art/ArtSeed.h"
#include "content/art/ArtShapes.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/Noise.h"
#include "engine/render/MeshPrimitives.h"

namespace content {
namespace {

using engine::Color;
using engine::Mathf;
using engine::ModelBuilder;
using engine::Vector2;
using engine::Vector3;

const Color Snow(0.93f, 0.95f, 0.98f);
const Color Logs(0.45f, 0.3f, 0.18f);
const Color Stone(0.5f, 0.5f, 0.52f);
const Color Needles(0.12f, 0.27f, 0.17f);

// A cone of `radius` and `height` standing on `base`.
void Cone(ModelBuilder& m, const Vector3& base, float radius, float height, const Color& c) {
  engine::LatheSettings cone;
  // Profile points are (radius, height): out from the axis along the base to the rim, then up to
  // the tip, which closes the cone underneath.
  cone.Profile = {{0, 0}, {radius, 0}, {0, height}};
  cone.Segments = 8;
  m.Add(*engine::Lathe::Build(cone).ToMesh(), base, c);
}

// A log along x of `length` at `centre`, its cut ends pale.
void Log(ModelBuilder& m, const Vector3& centre, float length, float radius, const Color& bark) {
  // Cylinders are made upright along y; the quarter turn about z lays them along x.
  const auto along = Mathf::Euler(0, 0, 90);
  // The pale inner cylinder is 0.02 longer, so it shows 0.01 beyond the bark at both ends, with a
  // ring of bark left round it.
  m.Add(*engine::MeshPrimitives::Cylinder(length, radius, 7), centre, bark, along);
  m.Add(*engine::MeshPrimitives::Cylinder(length + 0.02f, radius * 0.75f, 7), centre, Color(0.78f, 0.64f, 0.45f),
        along);
}

// One storey's framed windows across a face, the middle one a door when `door`.
void Windows(ModelBuilder& m, float width, float out, float y, float yaw, bool door) {
  // One opening per 2.2 of width after a margin of 1, and at least one. A width of 10 gives 4,
  // centred at -3.75, -1.25, 1.25 and 3.75; with an even count the door is the one just past the
  // middle, here at 1.25.
  const int n = std::max(1, static_cast<int>((width - 1.0f) / 2.2f));
  for (int i = 0; i < n; ++i) {
    const float x = -width / 2 + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    const bool isDoor = door && i == n / 2;
    const Vector2 frame = isDoor ? Vector2(1.2f, 2.2f) : Vector2(1.0f, 1.2f);
    // The door is 1 taller than a window, so its centre drops to bring its foot to the ground:
    // with y at 1.6 above the base it runs from -0.05 to 2.15.
    const float up = isDoor ? y - 0.55f : y;
    ArtShapes::Panel(m, ArtShapes::OnFace(yaw, x, up, out), frame, Color(0.85f, 0.84f, 0.8f), yaw);
    // The pane sits 0.01 in front of its frame so the two don't flicker, and is smaller so that
    // the frame shows round it.
    ArtShapes::Panel(m, ArtShapes::OnFace(yaw, x, up - 0.02f, out + 0.01f), frame - Vector2(0.2f, 0.18f),
                     isDoor ? Color(0.3f, 0.18f, 0.1f) : Color(0.14f, 0.2f, 0.3f), yaw);
  }
}

}  // namespace

std::shared_ptr<engine::Mesh> SnowProps::Cabin(const Vector3& size, std::uint32_t seed) {
  ArtSeed random(seed);
  // The walls take 62% of the height and the roof the rest: a size.y of 10 gives a base at -5,
  // walls of 6.2 and a roof of 3.8.
  const float base = -size.y / 2, wallH = size.y * 0.62f, roofH = size.y - wallH;
  const Color wood = ArtShapes::Shade(Logs, random.Range(0.85f, 1.1f));
  ModelBuilder m;
  ArtShapes::Block(m, {0, base + wallH / 2, 0}, {size.x, wallH, size.z}, wood);
  ArtShapes::Block(m, {0, base + 0.3f, 0}, {size.x + 0.12f, 0.6f, size.z + 0.12f}, Stone);
  // The seams between the logs, and the crossed log ends at the corners.
  const Color seam = ArtShapes::Shade(wood, 0.6f);
  // Seams are centred on the wall's face, so half their 0.04 depth stands out. They start above
  // the 0.6 stone footing.
  for (float y = base + 0.9f; y < base + wallH; y += 0.42f) {
    for (float s : {-1.0f, 1.0f}) {
      ArtShapes::Block(m, {0, y, s * size.z / 2}, {size.x, 0.06f, 0.04f}, seam);
      ArtShapes::Block(m, {s * size.x / 2, y, 0}, {0.04f, 0.06f, size.z}, seam);
    }
  }
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      ArtShapes::Block(m, {sx * size.x / 2, base + wallH / 2, sz * size.z / 2}, {0.34f, wallH, 0.34f},
                       ArtShapes::Shade(wood, 1.15f));
  // Storeys are 3 high and a part storey gets no windows: walls of 6.2 give two rows, 1.6 and 4.6
  // above the base.
  const int storeys = std::max(1, static_cast<int>(wallH / 3.0f));
  for (int f = 0; f < storeys; ++f)
    for (int face = 0; face < 4; ++face) {
      // Odd faces look along x, so the sides swap: the face is size.z wide and lies size.x / 2
      // out. Taking 0.8 off the width keeps openings clear of the corner posts.
      const float width = face % 2 ? size.z : size.x, depth = face % 2 ? size.x : size.z;
      Windows(m, width - 0.8f, depth / 2 + 0.02f, base + 3.0f * static_cast<float>(f) + 1.6f,
              90.0f * static_cast<float>(face), f == 0 && face == 0);
    }
  // The roof: timber under a thick layer of snow, overhanging the walls; the gables are stepped
  // logs filling the triangle.
  const float half = size.z / 2 + 0.5f, slope = std::hypot(half, roofH),
              angle = Mathf::Rad2Deg * std::atan2(roofH, half);
  // Each slab runs from the ridge to 0.5 beyond the wall. With size.z 8 and a roof of 3.8, half is
  // 4.5, the slope 5.89 long and the angle about 40 degrees; s mirrors the tilt.
  for (float s : {-1.0f, 1.0f}) {
    const auto tilt = Mathf::Euler(s * angle, 0, 0);
    const Vector3 mid(0, base + wallH + roofH / 2 - 0.1f, s * half / 2);
    ArtShapes::Block(m, mid, {size.x + 0.8f, 0.3f, slope}, ArtShapes::Shade(wood, 0.7f), tilt);
    // The offset is turned with the slab, so the snow lies square to the slope. At 0.22 it sinks
    // 0.02 into the timber, which leaves no gap.
    ArtShapes::Block(m, mid + tilt * Vector3(0, 0.22f, 0), {size.x + 0.7f, 0.18f, slope - 0.05f}, Snow, tilt);
  }
  const int steps = std::max(3, static_cast<int>(roofH / 0.6f));
  for (int i = 0; i < steps; ++i) {
    // t is taken at the middle of a step, so the steps narrow evenly and the top one still has
    // some depth.
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(steps);
    ArtShapes::Block(m, {0, base + wallH + roofH * t - 0.1f, 0},
                     {size.x - 0.1f, roofH / static_cast<float>(steps), size.z * (1 - t)}, wood);
  }
  const float chimney = size.x * random.Range(0.15f, 0.3f);
  ArtShapes::Block(m, {chimney, base + wallH + roofH * 0.6f, size.z * 0.12f}, {0.8f, roofH * 0.8f + 0.6f, 0.8f}, Stone);
  ArtShapes::Block(m, {chimney, base + wallH + roofH + 0.05f, size.z * 0.12f}, {0.9f, 0.12f, 0.9f}, Snow);
  return m.Build();
}

std::shared_ptr<engine::Mesh> SnowProps::Wall(const Vector3& size) { return ArtProps::BoundaryWall(size, Stone, Snow); }

std::shared_ptr<engine::Mesh> SnowProps::Cover(const Vector3& size, std::uint32_t seed) {
  ArtSeed random(seed);
  const PropFootprint f(size);
  // The snow's depth comes out of the block's height, so pile and snow together end at f.h.
  const float snow = 0.12f, body = f.h - snow;
  ModelBuilder m;
  if (f.h <= 1.5f) {
    // The radius is worked back from the rounded row count so the rows fill the body exactly: a
    // height of 1.2 leaves 1.08, giving 3 rows of radius 0.18 centred at 0.18, 0.54 and 0.9.
    const int rows = std::max(2, static_cast<int>(std::round(body / 0.34f)));
    const float r = body / (2 * static_cast<float>(rows));
    const int across = std::max(1, static_cast<int>(f.w / (2 * r)));
    for (int row = 0; row < rows; ++row)
      for (int i = 0; i < across; ++i)
        Log(m,
            {0, r * (2 * static_cast<float>(row) + 1),
             -f.w / 2 + f.w * (static_cast<float>(i) + 0.5f) / static_cast<float>(across)},
            f.l - random.Range(0, 0.3f), r, ArtShapes::Shade(Logs, random.Range(0.8f, 1.1f)));
  } else {
    ArtProps::Crates(m, f.l, body, f.w, Color(0.5f, 0.4f, 0.28f), random);
  }
  // A ball flattened to a half height of 0.12: its lower half is sunk in the pile and its top
  // reaches f.h.
  ArtShapes::Ball(m, {0, body, 0}, 1, Snow, {f.l / 2 + 0.02f, snow, f.w / 2 + 0.02f}, 8);
  // The prop was built up from y = 0 with its length along x; f.h and f.alongZ are what is needed
  // to bring it into the block's place.
  return ArtShapes::Centred(m, f.h, f.alongZ);
}

std::shared_ptr<engine::Mesh> SnowProps::Pine(std::uint32_t seed) {
  ArtSeed random(seed);
  const float height = random.Range(6, 9), spread = random.Range(1.6f, 2.2f);
  ModelBuilder m;
  ArtShapes::Post(m, Vector3(0), 1.4f, 0.17f, Color(0.33f, 0.22f, 0.14f), 6);
  const int tiers = 4;
  for (int i = 0; i < tiers; ++i) {
    const float t = static_cast<float>(i) / tiers;
    // Tiers climb and shrink together. For a height of 8.6 they start at 1, 2.5, 4 and 5.5, and
    // the last is 2.21 tall, so the tip is at 7.71: height spaces the tiers and isn't the exact
    // top.
    const float y = 1 + t * (height - 2.6f), r = spread * (1 - 0.72f * t), h = 2.6f * (1 - 0.2f * t);
    const Color green = ArtShapes::Shade(Needles, random.Range(0.85f, 1.15f));
    Cone(m, {0, y, 0}, r, h, green);
    // Snow on the upper half of each tier, a little proud of the needles.
    engine::LatheSettings cap;
    // At 0.45 of its height the cone is 0.55 r wide, so a cap of 0.6 r ending at 1.02 h stays
    // outside the needles all the way up.
    cap.Profile = {{0, h * 0.45f}, {r * 0.6f, h * 0.45f}, {0, h * 1.02f}};
    cap.Segments = 8;
    m.Add(*engine::Lathe::Build(cap).ToMesh(), {0, y, 0}, Snow);
  }
  return m.Build();
}

std::shared_ptr<engine::Mesh> SnowProps::Fence() {
  ModelBuilder m;
  const Color wood(0.42f, 0.32f, 0.22f);
  // Posts stand 0.1 in from the ends while the rails run the full length, so the rails of
  // neighbouring panels meet.
  for (float x : {-FenceLength / 2 + 0.1f, FenceLength / 2 - 0.1f}) {
    ArtShapes::Block(m, {x, 0.65f, 0}, {0.14f, 1.3f, 0.14f}, wood);
    ArtShapes::Block(m, {x, 1.33f, 0}, {0.18f, 0.06f, 0.18f}, Snow);
  }
  for (float y : {0.5f, 1.05f}) {
    ArtShapes::Block(m, {0, y, 0.09f}, {FenceLength, 0.12f, 0.05f}, wood);
    // Half the rail's 0.12 plus half the snow's 0.03 is 0.075, which rests the snow right on the
    // rail.
    ArtShapes::Block(m, {0, y + 0.075f, 0.09f}, {FenceLength, 0.03f, 0.06f}, Snow);
  }
  return m.Build();
}

std::shared_ptr<engine::Mesh> SnowProps::Lake() {
  ModelBuilder m;
  // One unit disc serves both layers, scaled to size. The tops rise in steps, snow rim 0.04, ice
  // 0.05, cracks 0.057, so that no two surfaces share a height and flicker.
  const auto disc = engine::MeshPrimitives::Cylinder(1, 1, 24);
  m.Add(*disc, {0, 0.02f, 0}, Color(0.85f, 0.9f, 0.95f), engine::Quaternion(1, 0, 0, 0),
        {LakeRadius.x + 0.8f, 0.04f, LakeRadius.y + 0.8f});
  m.Add(*disc, {0, 0.03f, 0}, Color(0.55f, 0.7f, 0.82f), engine::Quaternion(1, 0, 0, 0),
        {LakeRadius.x, 0.04f, LakeRadius.y});
  // Pale cracks and wind-blown snow on the ice.
  ArtSeed random(3);
  for (int i = 0; i < 9; ++i) {
    // Within 0.6 of both radii a crack's centre is at most 0.85 of the way to the shore, so it
    // always lies on the ice.
    const Vector3 at(random.Range(-0.6f, 0.6f) * LakeRadius.x, 0.052f, random.Range(-0.6f, 0.6f) * LakeRadius.y);
    ArtShapes::Block(m, at, {random.Range(1.5f, 4), 0.01f, 0.06f}, Color(0.8f, 0.88f, 0.95f), random.Range(0, 180));
  }
  return m.Build();
}

float SnowProps::HillHeight(float x, float z) {
  // Built once and with a fixed seed, so the same point has the same height in every call.
  static const engine::Noise noise(11);
  const float hills = 0.5f + 0.5f * noise.Fractal(x * 0.015f, z * 0.015f, 3);
  // Squaring flattens the low ground and leaves few high tops: hills of 0 gives 2, 0.5 gives 7.5
  // and 1 gives 24.
  return 2 + 22 * hills * hills;
}

engine::ParticleSettings SnowProps::Snowfall() {
  engine::ParticleSettings s;
  s.Duration = 6;
  s.EmissionRate = 220;
  s.Lifetime = {6, 7};
  s.Speed = {1.3f, 1.9f};
  s.Size = {0.05f, 0.09f};
  s.StartColor = {1, 1, 1, 0.9f};
  s.EndColor = {1, 1, 1, 0.7f};
  s.Shape = engine::ParticleShape::Box;
  s.ShapeSize = {20, 0, 20};
  // 220 flakes a second living 6 to 7 seconds come to 1320 to 1540 at once, so the cap has to stay
  // above that or the fall thins out.
  s.MaxParticles = 1600;
  return s;
}

}  // namespace content
