/*
 * Builds the dockyard's meshes from painted blocks, panels, posts and lathed shapes gathered in a
 * ModelBuilder. Warehouse and Cover return meshes centred on the origin to fill a level block,
 * while the standing props rise from y = 0. The helpers for containers, drums and pallets work
 * along x on the ground; Cover hands their result to Centred at the end, and Stack and Drums use
 * it as it stands. Variety comes from an ArtSeed, so a seed repeats its mesh only while the order
 * of draws stays the same.
 */
#include "content/art/DockProps.h"

#include <algorithm>
#include <cmath>

#include "content/art/ArtProps.h"
#include "content/art/ArtSeed.h"
#include "content/art/ArtShapes.h"
#include "content/prefabs/vehicles/VehicleBodyBuilder.h"
#include "engine/procedural/Lathe.h"
#include "engine/render/MeshPrimitives.h"

namespace content {
namespace {

using engine::Color;
using engine::Mathf;
using engine::ModelBuilder;
using engine::Vector2;
using engine::Vector3;

const Color Concrete(0.55f, 0.55f, 0.53f);
const Color Steel(0.25f, 0.26f, 0.27f);
const Color Hazard(0.92f, 0.72f, 0.1f);
// Cover, Stack and Ship draw from this with Below(6), and the warehouse sign uses the first four;
// those numbers are written out at each use, so a change in length has to be made there too.
const Color ContainerPaints[] = {{0.7f, 0.16f, 0.12f, 1}, {0.12f, 0.3f, 0.55f, 1},  {0.16f, 0.45f, 0.25f, 1},
                                 {0.85f, 0.45f, 0.1f, 1}, {0.55f, 0.56f, 0.58f, 1}, {0.85f, 0.82f, 0.75f, 1}};
const Color SheetPaints[] = {
    {0.55f, 0.6f, 0.62f, 1}, {0.35f, 0.45f, 0.52f, 1}, {0.45f, 0.5f, 0.42f, 1}, {0.7f, 0.68f, 0.62f, 1}};

// A container `l` × `h` × `w` along x on the ground: ridged sides, corner posts, doors at +x.
// One seen only from afar (`far`) has half the ridges and no locking bars.
void Container(ModelBuilder& m, const Vector3& base, float l, float h, float w, const Color& paint, bool far = false) {
  const Color dark = ArtShapes::Shade(paint, 0.7f);
  // The body is kept a little small so that the trim stands proud inside the given size: in width
  // it ends 0.04 m short on each side, the ridges 0.02 m short, and the rails and posts exactly at
  // the limit.
  ArtShapes::Block(m, base + Vector3(0, h / 2, 0), {l - 0.1f, h - 0.1f, w - 0.08f}, paint);
  // The corrugation: ridges proud of both long sides, few and wide (each one costs the
  // rasteriser its edges over the whole side).
  const int ridges = std::max(2, static_cast<int>(l / (far ? 1.8f : 0.9f)));
  for (int i = 0; i < ridges; ++i) {
    // Each ridge sits in the middle of an equal share of the length less 0.5 m. A 6.1 m container
    // seen near has 6 ridges, 5.6 / 6 = 0.93 m apart, the first at x = -2.33.
    const float x = -l / 2 + 0.25f + (l - 0.5f) * (static_cast<float>(i) + 0.5f) / static_cast<float>(ridges);
    for (float s : {-1.0f, 1.0f})
      ArtShapes::Block(m, base + Vector3(x, h / 2, s * (w / 2 - 0.06f)), {0.3f, h - 0.34f, 0.08f},
                       ArtShapes::Shade(paint, 1.08f));
  }
  // Here sx does two jobs: it picks the end for the corner posts and the long side for the rails,
  // so two passes give four posts and four rails.
  for (float sx : {-1.0f, 1.0f}) {
    for (float sz : {-1.0f, 1.0f})
      ArtShapes::Block(m, base + Vector3(sx * (l / 2 - 0.08f), h / 2, sz * (w / 2 - 0.08f)), {0.16f, h, 0.16f}, dark);
    for (float y : {0.08f, h - 0.08f})
      ArtShapes::Block(m, base + Vector3(0, y, sx * (w / 2 - 0.06f)), {l, 0.16f, 0.12f}, dark);
  }
  // The doors at +x: split down the middle, four locking bars.
  ArtShapes::Block(m, base + Vector3(l / 2 - 0.04f, h / 2, 0), {0.04f, h - 0.3f, 0.04f}, dark);
  if (far) return;
  // These are fractions of the width, so the bars spread with it and keep a gap at the middle for
  // the split.
  for (float z : {-0.38f, -0.14f, 0.14f, 0.38f})
    ArtShapes::Block(m, base + Vector3(l / 2 - 0.02f, h / 2, z * w), {0.05f, h - 0.4f, 0.04f}, Steel);
}

void Drum(ModelBuilder& m, const Vector3& base, float radius, float height, const Color& paint) {
  engine::LatheSettings drum;
  const float r = radius, t = height;
  // Pairs of radius and height, running from the centre of the base up the outside to the centre
  // of the lid. Starting and ending at radius 0 closes both ends; the two swellings to 1.04 r are
  // the hoops.
  drum.Profile = {{0, 0},         {r * 0.96f, 0}, {r, 0.05f * t},         {r, 0.32f * t}, {r * 1.04f, 0.34f * t},
                  {r, 0.36f * t}, {r, 0.64f * t}, {r * 1.04f, 0.66f * t}, {r, 0.68f * t}, {r, 0.95f * t},
                  {r * 0.96f, t}, {0, t}};
  drum.Segments = 10;
  m.Add(*engine::Lathe::Build(drum).ToMesh(), base, paint);
}

// Drums standing in rows filling `l` × `h` × `w` along x on the ground.
void DrumRows(ModelBuilder& m, float l, float h, float w, ArtSeed& random) {
  // One drum for each full 0.64 m, and at least one, so a thin block still gets a row. For
  // DrumsSize, 1.3 / 0.64 gives 2 each way, four drums in all.
  const int along = std::max(1, static_cast<int>(l / 0.64f)), across = std::max(1, static_cast<int>(w / 0.64f));
  // The tighter of the two spacings sets the radius. At 0.47 of a cell even the hoops reach only
  // 0.47 * 1.04 = 0.489, under half a cell, so neighbours never touch: a 0.65 m cell gives r =
  // 0.306.
  const float r = std::min(l / static_cast<float>(along), w / static_cast<float>(across)) * 0.47f;
  const Color paints[] = {{0.15f, 0.28f, 0.6f, 1}, {0.7f, 0.15f, 0.1f, 1}, Hazard, {0.2f, 0.4f, 0.22f, 1}};
  const Color paint = paints[random.Below(4)];
  for (int i = 0; i < along; ++i)
    for (int j = 0; j < across; ++j)
      Drum(m,
           {-l / 2 + l * (static_cast<float>(i) + 0.5f) / static_cast<float>(along), 0,
            -w / 2 + w * (static_cast<float>(j) + 0.5f) / static_cast<float>(across)},
           r, h, ArtShapes::Shade(paint, random.Range(0.8f, 1.1f)));
}

void Pallet(ModelBuilder& m, float l, float w) {
  const Color wood(0.62f, 0.5f, 0.34f);
  // Runners reach 0.1 m and the deck above them ends at 0.14 m, the height at which Cover sets its
  // crates down.
  for (float z : {-w / 2 + 0.06f, 0.0f, w / 2 - 0.06f}) ArtShapes::Block(m, {0, 0.05f, z}, {l, 0.1f, 0.12f}, wood);
  ArtShapes::Block(m, {0, 0.12f, 0}, {l, 0.04f, w}, ArtShapes::Shade(wood, 1.1f));
}

}  // namespace

std::shared_ptr<engine::Mesh> DockProps::Warehouse(const Vector3& size, std::uint32_t seed) {
  ArtSeed random(seed);
  const Color sheet = SheetPaints[random.Below(4)];
  // The roof takes 12% of the height but at most 1.2 m, and the walls get the rest, so the total
  // stays size.y: 8 m splits into 0.96 and 7.04, 12 m into 1.2 and 10.8.
  const float base = -size.y / 2, rise = std::min(1.2f, size.y * 0.12f), wallH = size.y - rise;
  ModelBuilder m;
  ArtShapes::Block(m, {0, base + wallH / 2, 0}, {size.x, wallH, size.z}, sheet);
  ArtShapes::Block(m, {0, base + 0.4f, 0}, {size.x + 0.06f, 0.8f, size.z + 0.06f}, Concrete);
  // Ridges of the sheet on every face.
  for (int face = 0; face < 4; ++face) {
    // Faces 1 and 3 look along x, so their width is the building's z size and their distance from
    // the centre comes from its x size.
    const float yaw = 90.0f * static_cast<float>(face), width = face % 2 ? size.z : size.x,
                depth = face % 2 ? size.x : size.z;
    const int ridges = static_cast<int>(width / 1.6f);
    for (int i = 0; i < ridges; ++i) {
      const float x = -width / 2 + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(ridges);
      // Centred on the wall plane, a ridge shows half its 0.08 m depth. The windows are set 0.05 m
      // out to clear it, and the door and sign further still, so that no two layers share a plane.
      ArtShapes::Block(m, ArtShapes::OnFace(yaw, x, base + 0.8f + (wallH - 0.8f) / 2, depth / 2),
                       {0.3f, wallH - 0.8f, 0.08f}, ArtShapes::Shade(sheet, 0.85f), yaw);
    }
    // High windows under the eaves.
    for (float x = -width / 2 + 1.5f; x < width / 2 - 1; x += 2.2f)
      ArtShapes::Panel(m, ArtShapes::OnFace(yaw, x, base + wallH - 1.1f, depth / 2 + 0.05f), {1.4f, 0.7f},
                       Color(0.2f, 0.26f, 0.3f), yaw);
  }
  // The roller door and the sign over it, on the front.
  const float door = std::min(4.5f, size.x - 2), doorH = std::min(4.5f, wallH - 2.5f);
  ArtShapes::Panel(m, {0, base + doorH / 2, -size.z / 2 - 0.06f}, {door, doorH}, Color(0.6f, 0.6f, 0.58f));
  // Slats every 0.6 m stop short of the door's top, whatever height the walls allowed it.
  for (float y = base + 0.6f; y < base + doorH; y += 0.6f)
    ArtShapes::Block(m, {0, y, -size.z / 2 - 0.07f}, {door, 0.06f, 0.02f}, Color(0.45f, 0.45f, 0.44f));
  for (float s : {-1.0f, 1.0f})
    ArtShapes::Block(m, {s * (door / 2 + 0.1f), base + doorH / 2, -size.z / 2 - 0.05f}, {0.2f, doorH, 0.1f}, Hazard);
  ArtShapes::Panel(m, {0, base + doorH + 0.9f, -size.z / 2 - 0.07f}, {door + 1, 0.9f}, Color(0.9f, 0.88f, 0.82f));
  ArtShapes::Panel(m, {0, base + doorH + 0.9f, -size.z / 2 - 0.08f}, {door * 0.7f, 0.4f},
                   ContainerPaints[random.Below(4)]);
  // A shallow roof with its ridge along x.
  const float half = size.z / 2 + 0.3f, angle = Mathf::Rad2Deg * std::atan2(rise, half);
  // Each slope is a slab as long as the hypotenuse, centred halfway up the rise and tilted to meet
  // the other at the ridge. With size.z = 10 and a rise of 1.2, half is 5.3 with the overhang, the
  // slab 5.43 m long and the tilt 12.8 degrees.
  for (float s : {-1.0f, 1.0f})
    ArtShapes::Block(m, {0, base + wallH + rise / 2, s * half / 2}, {size.x + 0.4f, 0.16f, std::hypot(half, rise)},
                     ArtShapes::Shade(sheet, 0.7f), Mathf::Euler(s * angle, 0, 0));
  ArtShapes::Block(m, {0, base + wallH + rise * 0.3f, 0}, {size.x - 0.1f, rise * 0.6f, size.z * 0.5f}, sheet);
  return m.Build();
}

std::shared_ptr<engine::Mesh> DockProps::Wall(const Vector3& size) {
  return ArtProps::BoundaryWall(size, Concrete, ArtShapes::Shade(Concrete, 0.8f));
}

std::shared_ptr<engine::Mesh> DockProps::Cover(const Vector3& size, std::uint32_t seed) {
  ArtSeed random(seed);
  const PropFootprint f(size);
  ModelBuilder m;
  // Blocks 2 m or higher become one container. Lower ones are drums six times in ten and otherwise
  // crates on a pallet.
  if (f.h >= 2) {
    Container(m, Vector3(0), f.l, f.h, f.w, ContainerPaints[random.Below(6)]);
  } else if (random.Next() < 0.6f) {
    DrumRows(m, f.l, f.h, f.w, random);
  } else {
    Pallet(m, f.l, f.w);
    // The crates get a builder of their own so the finished pile can be lifted onto the pallet as
    // one. They are built 0.14 m lower to make up for it: a 1 m block holds 0.86 m of crates.
    ModelBuilder crates;
    ArtProps::Crates(crates, f.l, f.h - 0.14f, f.w, Color(0.55f, 0.42f, 0.26f), random);
    m.Add(*crates.Build(), {0, 0.14f, 0}, Color::White());
  }
  // The pieces so far lie along x on the ground; the height and alongZ let Centred fit them to the
  // block.
  return ArtShapes::Centred(m, f.h, f.alongZ);
}

std::shared_ptr<engine::Mesh> DockProps::Stack(std::uint32_t seed) {
  ArtSeed random(seed);
  ModelBuilder m;
  const float h = StackSize.y / 3;
  // Each tier is 7.8 / 3 = 2.6 m, of which the container fills 2.58. Its length is cut by 0.2 m so
  // that a shift of 0.1 m either way still ends within StackSize.x.
  for (int i = 0; i < 3; ++i)
    Container(m, {random.Range(-0.1f, 0.1f), h * static_cast<float>(i), 0}, StackSize.x - 0.2f, h - 0.02f, StackSize.z,
              ContainerPaints[random.Below(6)], true);
  return m.Build();
}

std::shared_ptr<engine::Mesh> DockProps::Forklift() {
  VehicleBodyBuilder b(VehicleBodyBuilder::Detail::Parked);
  // Length and width go in swapped, 3.4 m along z and 1.3 m along x, because the quarter turn
  // below exchanges them; the result then matches ForkliftSize, which also sizes the collider.
  b.Forklift({{ForkliftSize.z, ForkliftSize.y, ForkliftSize.x}, Hazard, 0.32f, 0, 0});
  // Built with its forks toward +z, then turned to lie along x.
  ModelBuilder turned;
  turned.Add(*b.Merged(), Vector3(0), Color::White(), Mathf::Euler(0, 90, 0));
  return turned.Build();
}

std::shared_ptr<engine::Mesh> DockProps::Drums(std::uint32_t seed) {
  ArtSeed random(seed);
  ModelBuilder m;
  DrumRows(m, DrumsSize.x, DrumsSize.y, DrumsSize.z, random);
  return m.Build();
}

std::shared_ptr<engine::Mesh> DockProps::Quay(float length) {
  ModelBuilder m;
  ArtShapes::Block(m, {0, QuayHeight / 2, QuayDepth / 2}, {length, QuayHeight, QuayDepth}, Concrete);
  // The edge strip stands 0.01 m proud of the quay's top and face, enough to keep its surfaces
  // from coinciding with the concrete.
  ArtShapes::Block(m, {0, QuayHeight / 2, QuayDepth - 0.1f}, {length, QuayHeight + 0.02f, 0.22f},
                   ArtShapes::Shade(Concrete, 0.6f));
  ArtShapes::Block(m, {0, QuayHeight + 0.005f, QuayDepth - 1.2f}, {length, 0.01f, 0.2f}, Hazard);
  // A 500 m quay gets 50 bollards, from x = -246 to 244. The tyres hang midway between them, the
  // last at 249, still on the quay.
  for (float x = -length / 2 + 4; x < length / 2; x += 10) {
    ArtShapes::Post(m, {x, QuayHeight, QuayDepth - 0.6f}, 0.5f, 0.22f, Color(0.15f, 0.15f, 0.17f), 8);
    ArtShapes::Ball(m, {x, QuayHeight + 0.55f, QuayDepth - 0.6f}, 0.3f, Color(0.15f, 0.15f, 0.17f), {1, 0.5f, 1}, 8);
    // A tyre hung on the edge as a fender.
    m.Add(*engine::MeshPrimitives::Cylinder(0.3f, 0.42f, 10), {x + 5, QuayHeight * 0.45f, QuayDepth + 0.15f},
          Color(0.06f, 0.06f, 0.06f), Mathf::Euler(90, 0, 0));
  }
  return m.Build();
}

std::shared_ptr<engine::Mesh> DockProps::Crane() {
  ModelBuilder m;
  const Color paint(0.9f, 0.6f, 0.1f);
  const float height = 24, span = 8, depth = 7;
  for (float x : {-span / 2, span / 2}) {
    for (float z : {0.5f, depth - 0.5f}) ArtShapes::Block(m, {x, height / 2, z}, {0.6f, height, 0.6f}, paint);
    ArtShapes::Block(m, {x, 0.5f, depth / 2}, {0.9f, 1, depth + 0.6f}, ArtShapes::Shade(paint, 0.8f));  // bogie
    // Cross bracing between the legs.
    for (float y0 = 2; y0 < height - 4; y0 += 7) {
      // Each brace climbs 6 m over the 6 m between the legs, so it lies at 45 degrees and is 8.49
      // m long. Three fit on a side, starting at heights 2, 9 and 16.
      const float angle = Mathf::Rad2Deg * std::atan2(6.0f, depth - 1);
      ArtShapes::Block(m, {x, y0 + 3, depth / 2}, {0.25f, 0.25f, std::hypot(6.0f, depth - 1)}, paint,
                       Mathf::Euler(angle, 0, 0));
    }
  }
  for (float z : {0.5f, depth - 0.5f}) ArtShapes::Block(m, {0, height - 0.5f, z}, {span + 0.6f, 1, 0.7f}, paint);
  // The boom over the water and the back-reach over the quay.
  for (float x : {-1.2f, 1.2f}) ArtShapes::Block(m, {x, height + 0.5f, 10}, {0.5f, 1, 44}, paint);
  ArtShapes::Block(m, {0, height + 2.5f, depth / 2}, {3, 3, 3}, ArtShapes::Shade(paint, 0.9f));  // machinery house
  ArtShapes::Block(m, {0, height - 1.5f, 14}, {2, 1.6f, 2}, Color(0.85f, 0.85f, 0.82f));         // trolley and cab
  ArtShapes::Block(m, {0, height - 1.5f, 13.0f}, {1.6f, 0.8f, 0.05f}, Color(0.2f, 0.26f, 0.32f));
  // The cables span heights 12 to 22: the upper ends vanish into the trolley, whose underside is
  // at 21.7, and the lower ends meet the spreader at 12.
  for (float x : {-0.6f, 0.6f}) ArtShapes::Block(m, {x, height - 7, 14}, {0.04f, 10, 0.04f}, Steel);
  ArtShapes::Block(m, {0, height - 12, 14}, {2.6f, 0.3f, 0.8f}, Hazard);  // spreader
  return m.Build();
}

std::shared_ptr<engine::Mesh> DockProps::Ship() {
  ModelBuilder m;
  const float length = 64, beam = 11, freeboard = 5;
  const Color hull(0.12f, 0.16f, 0.22f), boot(0.55f, 0.12f, 0.1f);
  // The hull runs from y = -2 to 5, so its bottom stays hidden below the water at the ship's
  // origin.
  ArtShapes::Block(m, {-2, freeboard / 2 - 1, 0}, {length - 4, freeboard + 2, beam}, hull);
  ArtShapes::Block(m, {-2, 0.1f, 0}, {length - 3.9f, 0.6f, beam + 0.05f}, boot);
  // The bow: the hull's end turned corner-on, so it comes to a point.
  const float side = beam / std::sqrt(2.0f);
  // A square with side beam / sqrt(2) = 7.78 has a diagonal equal to the beam, so when turned its
  // side corners meet the hull's flanks at x = 28 and its front corner makes the bow at 33.5.
  ArtShapes::Block(m, {length / 2 - 4, freeboard / 2 - 1, 0}, {side, freeboard + 2, side}, hull, 45);
  ArtShapes::Block(m, {length / 2 - 4, 0.1f, 0}, {side + 0.04f, 0.6f, side + 0.04f}, boot, 45);
  ArtShapes::Block(m, {0, freeboard + 0.05f, 0}, {length - 6, 0.1f, beam - 0.4f}, Color(0.45f, 0.2f, 0.15f));  // deck
  // The bridge at the stern, and the funnel behind it.
  const float stern = -length / 2 + 6;
  ArtShapes::Block(m, {stern, freeboard + 4.5f, 0}, {7, 9, beam - 1}, Color(0.9f, 0.9f, 0.87f));
  ArtShapes::Block(m, {stern + 0.5f, freeboard + 9.4f, 0}, {6, 0.8f, beam + 2}, Color(0.9f, 0.9f, 0.87f));
  // Four rows of windows, at y = 7, 9.2, 11.4 and 13.6, lie 0.02 m in front of the bridge's face
  // and look toward the bow.
  for (float y = freeboard + 2; y < freeboard + 9; y += 2.2f)
    ArtShapes::Panel(m, {stern + 3.52f, y, 0}, {beam - 2.5f, 0.7f}, Color(0.15f, 0.2f, 0.28f), 90);
  ArtShapes::Post(m, {stern - 2.5f, freeboard + 9, 0}, 4, 1.3f, Color(0.7f, 0.15f, 0.1f), 10);
  // The dark band is slightly wider than the funnel and overlaps its last 0.5 m, so it covers the
  // top instead of sharing its surface.
  ArtShapes::Post(m, {stern - 2.5f, freeboard + 12.5f, 0}, 0.8f, 1.32f, Color(0.08f, 0.08f, 0.08f), 10);
  // Containers on deck in bays, seen only from afar: a painted block for each tier.
  ArtSeed random(5);
  // Seven bays of two columns, from x = -20 to 17.8, each 1 to 3 tiers high. Tiers step by 2.6 m
  // but are 2.56 m tall, which leaves a thin line between them.
  for (float x = stern + 6; x < length / 2 - 10; x += 6.3f)
    for (float z : {-beam / 4, beam / 4}) {
      const int tiers = 1 + random.Below(3);
      for (int t = 0; t < tiers; ++t)
        ArtShapes::Block(m, {x, freeboard + 1.4f + 2.6f * static_cast<float>(t), z}, {6.1f, 2.56f, beam / 2 - 0.3f},
                         ContainerPaints[random.Below(6)]);
    }
  return m.Build();
}

std::shared_ptr<engine::Mesh> DockProps::Water(const Vector2& size) {
  return engine::MeshPrimitives::Plane(size.x, size.y);
}

}  // namespace content
