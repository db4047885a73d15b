/*
 * Builds prop meshes from blocks, posts and balls. Cover picks a kind from the block's proportions
 * and the seed, and one of the helpers builds it on the ground along x; Wall builds the same way,
 * and both finish through Centred, which fits the result to a block centred on the origin. The
 * street furniture takes no size and is built standing on its own origin. The helpers scale with
 * the size they are given, so changes to their fractions should keep the parts meeting at every
 * size.
 */
#include "content/art/CityProps.h"

#include <algorithm>
#include <cmath>

#include "content/art/ArtSeed.h"
#include "content/art/ArtShapes.h"
#include "content/prefabs/vehicles/VehicleBodyBuilder.h"

namespace content {
namespace {

using engine::Color;
using engine::ModelBuilder;
using engine::Vector3;

const Color Concrete(0.7f, 0.68f, 0.64f);
const Color Steel(0.28f, 0.3f, 0.32f);
// Cover and Hoarding both draw an index with Below(4), so the table and those calls must change
// together.
const Color Paints[] = {
    {0.85f, 0.85f, 0.82f, 1}, {0.2f, 0.35f, 0.6f, 1}, {0.75f, 0.2f, 0.15f, 1}, {0.9f, 0.7f, 0.2f, 1}};

// Props are built along x (their long side) on the ground at y = 0, `l` × `h` × `w`.

void Barriers(ModelBuilder& m, float l, float h, float w) {
  // Rounds to the nearest whole number of barriers about 1.6 long and stretches them to fit: for l
  // = 3.6, 2.25 becomes 2, each 1.8 long. The lower limit keeps a short block from giving zero and
  // a division by it.
  const int count = std::max(1, static_cast<int>(std::round(l / 1.6f)));
  const float seg = l / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const float x = -l / 2 + seg * (static_cast<float>(i) + 0.5f);
    // Three blocks narrowing upward, meeting at 0.3 and 0.6 of the height and ending exactly at h.
    // The 0.06 taken off the length shows as a joint between neighbours.
    ArtShapes::Block(m, {x, h * 0.15f, 0}, {seg - 0.06f, h * 0.3f, w}, Concrete);
    ArtShapes::Block(m, {x, h * 0.45f, 0}, {seg - 0.06f, h * 0.3f, w * 0.62f}, Concrete);
    ArtShapes::Block(m, {x, h * 0.8f, 0}, {seg - 0.06f, h * 0.4f, w * 0.36f}, Concrete);
    const Color stripe = i % 2 ? Color(0.8f, 0.15f, 0.1f) : Color(0.95f, 0.95f, 0.92f);
    // Slightly deeper than the top block, 0.38 of the width against 0.36, so the stripe shows on
    // both faces.
    ArtShapes::Block(m, {x, h * 0.8f, 0}, {seg * 0.5f, h * 0.18f, w * 0.38f}, stripe);
  }
}

void Planter(ModelBuilder& m, float l, float h, float w) {
  ArtShapes::Block(m, {0, h * 0.3f, 0}, {l, h * 0.6f, w}, Concrete);
  ArtShapes::Block(m, {0, h * 0.6f, 0}, {l + 0.1f, 0.08f, w + 0.1f}, ArtShapes::Shade(Concrete, 1.1f));
  // The rim under it is a full slab, not a ring, so the soil has to reach above it to be seen: at
  // h = 1 the rim ends at 0.64 and the soil at 0.65.
  ArtShapes::Block(m, {0, h * 0.62f, 0}, {l - 0.2f, 0.06f, w - 0.2f}, Color(0.3f, 0.22f, 0.15f));
  // One bush for each full 0.9 of length, evenly spread, and at least one.
  const int bushes = std::max(1, static_cast<int>(l / 0.9f));
  for (int i = 0; i < bushes; ++i) {
    const float x = -l / 2 + l * (static_cast<float>(i) + 0.5f) / static_cast<float>(bushes);
    ArtShapes::Ball(m, {x, h * 0.62f + h * 0.2f, 0}, std::min(w * 0.45f, h * 0.35f),
                    Color(0.22f, 0.42f + 0.05f * static_cast<float>(i % 2), 0.18f), {1.1f, 0.9f, 1});
  }
}

void Dumpster(ModelBuilder& m, float l, float h, float w, const Color& paint) {
  const float wheel = 0.12f;
  // The body starts at twice nothing less than the wheel's radius: its centre minus half its
  // height comes to exactly `wheel`, so it rests at axle level.
  ArtShapes::Block(m, {0, wheel + (h - wheel) * 0.45f, 0}, {l, (h - wheel) * 0.9f, w}, paint);
  ArtShapes::Block(m, {0, h - 0.05f, -0.02f}, {l + 0.04f, 0.1f, w + 0.04f}, ArtShapes::Shade(paint, 0.6f));  // lid
  ArtShapes::Block(m, {0, h * 0.7f, -w / 2}, {l * 0.9f, 0.06f, 0.08f}, Steel);  // handle bar
  for (float x : {-l / 2 + 0.2f, l / 2 - 0.2f})
    for (float z : {-w / 2 + 0.15f, w / 2 - 0.15f}) ArtShapes::Wheel(m, {x, wheel, z}, wheel, 0.06f);
}

void Hoarding(ModelBuilder& m, float l, float h, float w, ArtSeed& random) {
  // Panels are at least 1.2 wide once l reaches that, because the count is rounded down and the
  // remainder shared out: l = 4 gives 3 panels of 1.33.
  const int panels = std::max(1, static_cast<int>(l / 1.2f));
  const float seg = l / static_cast<float>(panels);
  for (int i = 0; i < panels; ++i) {
    const float x = -l / 2 + seg * (static_cast<float>(i) + 0.5f);
    ArtShapes::Block(m, {x, h / 2, 0}, {seg - 0.04f, h - 0.1f, 0.06f}, Color(0.55f, 0.56f, 0.5f));
    // About six panels in ten carry a poster. The colour is drawn only for those, and both faces
    // get the same one.
    if (random.Next() < 0.6f) {
      const Color poster = Paints[random.Below(4)];
      for (float side : {-1.0f, 1.0f})
        ArtShapes::Block(m, {x, h * 0.55f, side * 0.04f}, {seg * 0.7f, h * 0.45f, 0.02f}, poster);
    }
  }
  // Feet that keep the panels standing fill the block's depth.
  for (int i = 0; i <= panels; ++i) {
    // There is one more foot than there are panels, one at each joint and each end. The clamps
    // pull the end ones inside the block: for l = 3.6 the first foot moves from -1.8 to -1.6, and
    // being 0.4 wide it ends flush.
    const float x = -l / 2 + seg * static_cast<float>(i);
    ArtShapes::Block(m, {std::clamp(x, -l / 2 + 0.2f, l / 2 - 0.2f), 0.1f, 0}, {0.4f, 0.2f, w}, Concrete);
    ArtShapes::Block(m, {std::clamp(x, -l / 2 + 0.05f, l / 2 - 0.05f), h / 2, 0}, {0.06f, h, 0.1f}, Steel);
  }
}

void Kiosk(ModelBuilder& m, float l, float h, float w, const Color& paint) {
  // The body is inset by 0.1 all round and ends at 0.84 of the height, where the roof begins; the
  // roof alone spans the full footprint.
  ArtShapes::Block(m, {0, h * 0.42f, 0}, {l - 0.2f, h * 0.84f, w - 0.2f}, paint);
  ArtShapes::Block(m, {0, h * 0.5f, -w / 2 + 0.08f}, {l * 0.7f, h * 0.3f, 0.04f}, Color(0.16f, 0.2f, 0.26f));
  ArtShapes::Block(m, {0, h * 0.3f, -w / 2 + 0.05f}, {l * 0.8f, 0.08f, 0.3f}, Color(0.85f, 0.83f, 0.78f));  // counter
  ArtShapes::Block(m, {0, h * 0.92f, 0}, {l, h * 0.16f, w}, ArtShapes::Shade(paint, 0.7f));                 // roof
  ArtShapes::Block(m, {0, h * 0.86f, -w / 2 + 0.02f}, {l * 0.6f, h * 0.08f, 0.04f}, Color(0.95f, 0.93f, 0.85f));
}

// Vehicles are built front toward +z; the props lie along x.
void Parked(ModelBuilder& m, VehicleBodyBuilder& vehicle) {
  m.Add(*vehicle.Merged(), Vector3(0), Color::White(), engine::Mathf::Euler(0, 90, 0));
}

void Van(ModelBuilder& m, float l, float h, float w, const Color& paint) {
  const float wheel = std::min(0.42f, h * 0.14f);
  VehicleBodyBuilder van(VehicleBodyBuilder::Detail::Parked);
  // The size goes in as width, height, length because the vehicle is built along z; Parked then
  // turns it so that its length lies along x. For l = 5 the fourth value is 2.5 - 1 = 1.5.
  van.BoxVan({{w, h, l}, paint, wheel, l / 2 - std::max(0.75f, l * 0.2f), w / 2 - 0.25f});
  Parked(m, van);
}

void Sedan(ModelBuilder& m, float l, float h, float w, const Color& paint) {
  // The tyre's width is capped at 0.24. For w = 1.8 the last value below is 0.74, so a tyre
  // centred there would end 0.04 inside the body's side.
  const float tyre = std::min(0.24f, w * 0.14f);
  VehicleBodyBuilder car(VehicleBodyBuilder::Detail::Parked);
  car.Sedan({{w, h, l}, paint, h * 0.25f, l * 0.31f, (w - tyre) / 2 - 0.04f});
  Parked(m, car);
}

}  // namespace

std::shared_ptr<engine::Mesh> CityProps::Cover(const Vector3& size, std::uint32_t seed) {
  ArtSeed random(seed);
  const PropFootprint f(size);
  const bool alongZ = f.alongZ;
  const float l = f.l, w = f.w, h = f.h;
  // Drawn first even where the chosen prop has no use for it. The order of the draws decides what
  // a seed yields, so moving or adding one changes existing props.
  const Color paint = Paints[random.Below(4)];
  ModelBuilder m;
  if (h <= 1.5f) {
    const float pick = random.Next();
    // A car needs a block near its own proportions. When the size fits but pick is 0.6 or more, a
    // planter results: the block is too wide for the next branch, and pick is too high for the
    // dumpster.
    if (h >= 1.2f && l >= 3.6f && w >= 1.5f && w <= 2.2f && pick < 0.6f) {
      Sedan(m, l, h, w, paint);
    } else if (l >= 2.2f && w <= 1.4f) {
      if (pick < 0.6f)
        Barriers(m, l, h, w);
      else
        Planter(m, l, h, w);
    } else if (pick < 0.5f) {
      Dumpster(m, l, h, w, random.Next() < 0.5f ? Color(0.2f, 0.4f, 0.25f) : Color(0.25f, 0.3f, 0.45f));
    } else {
      Planter(m, l, h, w);
    }
  } else if (w <= 1.4f) {
    Hoarding(m, l, h, w, random);
  } else if (l >= 3.0f) {
    Van(m, l, h, w, paint);
  } else {
    Kiosk(m, l, h, w, Color(0.2f, 0.42f, 0.3f));
  }
  // The prop stands on y = 0 along x until here; h and alongZ bring it to the block's centre and
  // direction.
  return ArtShapes::Centred(m, h, alongZ);
}

std::shared_ptr<engine::Mesh> CityProps::Wall(const Vector3& size) {
  const PropFootprint f(size);
  const bool alongZ = f.alongZ;
  const float l = f.l, w = f.w, h = f.h;
  const Color brick(0.56f, 0.3f, 0.24f), stone(0.72f, 0.68f, 0.6f);
  ModelBuilder m;
  ArtShapes::Block(m, {0, h / 2, 0}, {l, h, w}, brick);
  // One bay for each full 4 of length, with a pillar at both ends of each. For l = 10 there are 2
  // bays, and pillars at -4.7, 0 and 4.7.
  const int bays = std::max(1, static_cast<int>(l / 4.0f));
  for (int i = 0; i <= bays; ++i) {
    const float x =
        std::clamp(-l / 2 + l * static_cast<float>(i) / static_cast<float>(bays), -l / 2 + 0.3f, l / 2 - 0.3f);
    // Pillars are 0.6 wide, which is why the clamp above uses 0.3: the end ones finish flush with
    // the wall. They rise to h + 0.2, past the coping's top at h + 0.12.
    ArtShapes::Block(m, {x, h / 2 + 0.1f, 0}, {0.6f, h + 0.2f, w + 0.2f}, ArtShapes::Shade(brick, 0.85f));
  }
  ArtShapes::Block(m, {0, h + 0.06f, 0}, {l, 0.12f, w + 0.1f}, stone);
  ArtShapes::Block(m, {0, 0.2f, 0}, {l, 0.4f, w + 0.06f}, ArtShapes::Shade(stone, 0.8f));
  return ArtShapes::Centred(m, h, alongZ);
}

std::shared_ptr<engine::Mesh> CityProps::Lamp() {
  ModelBuilder m;
  const Color iron(0.18f, 0.2f, 0.22f);
  ArtShapes::Post(m, {0, 0, 0}, 0.5f, 0.16f, iron);
  // The pole runs from 0.5 to 5.8, just past the arm's top at 5.79.
  ArtShapes::Post(m, {0, 0.5f, 0}, LampHead.y - 0.3f, 0.07f, iron);
  ArtShapes::Block(m, {LampHead.x / 2, LampHead.y + 0.15f, 0}, {LampHead.x, 0.08f, 0.08f}, iron);
  // The underside lies at 5.64, exactly where the top of the glass ends, so the head and LampGlass
  // meet when both meshes share an origin.
  ArtShapes::Block(m, {LampHead.x, LampHead.y + 0.1f, 0}, {0.6f, 0.12f, 0.3f}, iron);
  return m.Build();
}

std::shared_ptr<engine::Mesh> CityProps::LampGlass() {
  ModelBuilder m;
  // A separate mesh, so that it can be drawn with another material than the iron.
  ArtShapes::Block(m, {LampHead.x, LampHead.y, 0}, {0.5f, 0.08f, 0.24f}, Color(1, 0.95f, 0.8f));
  return m.Build();
}

std::shared_ptr<engine::Mesh> CityProps::Bench() {
  ModelBuilder m;
  const Color wood(0.5f, 0.33f, 0.2f), iron(0.18f, 0.2f, 0.22f);
  for (float x : {-0.8f, 0.8f}) {
    ArtShapes::Block(m, {x, 0.22f, 0}, {0.08f, 0.44f, 0.5f}, iron);
    ArtShapes::Block(m, {x, 0.7f, 0.22f}, {0.08f, 0.55f, 0.06f}, iron);
  }
  for (float z : {-0.15f, 0.0f, 0.15f}) ArtShapes::Block(m, {0, 0.46f, z}, {1.9f, 0.05f, 0.12f}, wood);
  // The back slats lie on the +z side, in front of nothing but the uprights, which leaves -z as
  // the open side.
  for (float y : {0.7f, 0.86f}) ArtShapes::Block(m, {0, y, 0.24f}, {1.9f, 0.1f, 0.04f}, wood);
  return m.Build();
}

std::shared_ptr<engine::Mesh> CityProps::Bin() {
  ModelBuilder m;
  ArtShapes::Post(m, {0, 0, 0}, 0.85f, 0.25f, Color(0.2f, 0.35f, 0.25f), 10);
  ArtShapes::Post(m, {0, 0.85f, 0}, 0.06f, 0.27f, Color(0.15f, 0.16f, 0.17f), 10);
  return m.Build();
}

std::shared_ptr<engine::Mesh> CityProps::TrafficLight() {
  ModelBuilder m;
  const Color iron(0.2f, 0.21f, 0.22f);
  ArtShapes::Post(m, {0, 0, 0}, 3.2f, 0.07f, iron);
  ArtShapes::Block(m, {0, 3.55f, 0}, {0.32f, 0.9f, 0.26f}, Color(0.12f, 0.12f, 0.12f));
  const Color lamps[] = {{0.85f, 0.1f, 0.08f, 1}, {0.85f, 0.6f, 0.05f, 1}, {0.1f, 0.7f, 0.3f, 1}};
  // Set on the housing's front face at z = -0.13, so half of each ball shows. From the top they
  // sit at 3.84, 3.56 and 3.28, inside a housing that runs from 3.1 to 4.
  for (int i = 0; i < 3; ++i) ArtShapes::Ball(m, {0, 3.84f - 0.28f * static_cast<float>(i), -0.13f}, 0.08f, lamps[i]);
  return m.Build();
}

}  // namespace content
