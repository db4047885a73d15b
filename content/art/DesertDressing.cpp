/*
 * Surrounds the field with dune terrain, then scatters palms, rocks and tents along its edges and
 * adds one helicopter pad. DressMap runs these steps; Scatter and Pad each build a clearance test
 * from the whole layout and skip spots that are taken. The small placing functions pair a mesh,
 * shared by design, with a painted material and a simple box collider. Fixed seeds make the
 * choices repeatable.
 */
#include "content/art/DesertDressing.h"

#include <string>

#include "content/art/ArtClearance.h"
#include "content/art/ArtMaterials.h"
#include "content/art/ArtPlacement.h"
#include "content/art/ArtProps.h"
#include "content/art/ArtSeed.h"
#include "content/art/ArtTerrain.h"
#include "content/art/DesertProps.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The dunes rise beyond the field; the props stand in the bands along its sides and behind the
// far wall.
const ArtField Field;
// These read Field, so they must stay below it: constants in one file are initialised in the order
// they are declared.
const float FieldSide = Field.max.x, FieldNear = Field.min.y, FieldFar = Field.max.y;
constexpr int Designs = 3;

void Palm(GameObject& parent, const Vector3& at, int design) {
  // The design also sets the turn: 40, 160 and 280 degrees.
  GameObject* g = ArtPlacement::Piece(parent, "Palm", at, 360.0f * static_cast<float>(design) / Designs + 40);
  ArtPlacement::Draw(
      *g,
      ArtPlacement::Shared(*g, "Desert/Palm" + std::to_string(design),
                           [design] { return DesertProps::Palm(17u + static_cast<std::uint32_t>(design)); }),
      ArtMaterials::Painted());
  // Only the lower 3 of the trunk is solid. The box is shifted 0.1 along +x, the way the trunk
  // leans.
  ArtPlacement::Solid(*g, {0.45f, 3, 0.45f}, {0.1f, 1.5f, 0});
}

void Rock(GameObject& parent, const Vector3& at, int design) {
  // Grows with the design: 2.6 by 1.3, 3.4 by 1.8 and 4.2 by 2.3, with the depth fixed. As the
  // size follows from the design alone, the design number is enough to name the shared mesh.
  const Vector3 size(2.6f + 0.8f * static_cast<float>(design), 1.3f + 0.5f * static_cast<float>(design), 2.2f);
  GameObject* g = ArtPlacement::Piece(parent, "Rock", at, 70.0f * static_cast<float>(design));
  ArtPlacement::Draw(*g,
                     ArtPlacement::Shared(*g, "Desert/Rock" + std::to_string(design),
                                          [size, design] {
                                            return ArtProps::Rock(size, 5u + static_cast<std::uint32_t>(design),
                                                                  Color(0.66f, 0.52f, 0.4f));
                                          }),
                     ArtMaterials::Painted());
  // A box of 80 percent of the size, centred at 0.4 of the height so that it still starts at the
  // ground.
  ArtPlacement::Solid(*g, size * 0.8f, {0, size.y * 0.4f, 0});
}

void Tent(GameObject& parent, const Vector3& at, float yaw) {
  GameObject* g = ArtPlacement::Piece(parent, "Tent", at, yaw);
  ArtPlacement::Draw(*g, ArtPlacement::Shared(*g, "Desert/Tent", &DesertProps::Tent), ArtMaterials::Painted());
  const Vector3 size = DesertProps::TentSize;
  // The box fills the tent's whole size, so the door is only for show.
  ArtPlacement::Solid(*g, size, {0, size.y / 2, 0});
}

// Palms, rocks and tents scattered along both sides of the field and behind the far wall.
void Scatter(GameObject& ground, const MapLayout& layout) {
  const ArtClearance clear(layout);
  GameObject* props = ArtPlacement::Piece(ground, "DesertProps", Vector3(0));
  props->transform()->SetPosition({0, 0, 0});
  ArtSeed random(23);
  // Rows are 6.5 apart and continue up to 14 past the far edge, with one try on each side.
  for (float z = FieldNear + 4; z < FieldFar + 14; z += 6.5f)
    for (float side : {-1.0f, 1.0f}) {
      const bool beyond = z > FieldFar;
      // Beside the field, props keep at least 34 from the middle line; past the far edge they may
      // come within 4 of it, which closes the view behind the wall.
      const Vector3 at(beyond ? side * random.Range(4, FieldSide) : side * random.Range(34, FieldSide + 10), 0,
                       beyond ? z + random.Range(2, 8) : z + random.Range(-2, 2));
      // Both draws come before the clearance tests, so a blocked palm or rock leaves the later
      // choices unchanged. A tent draws once more for its turn, but only when it is placed.
      const float pick = random.Next();
      const int design = random.Below(Designs);
      if (pick < 0.55f) {
        if (clear.Free(at, 1)) Palm(*props, at, design);
      } else if (pick < 0.85f || beyond) {
        // Beyond the far edge there are no tents: what would be one becomes a rock, which makes 55
        // percent palms and 45 percent rocks.
        if (clear.Free(at, 2.5f)) Rock(*props, at, design);
      } else if (clear.Free(at, 3.5f)) {
        Tent(*props, at, side * 90 + random.Range(-20, 20));
      }
    }
}

// The pad is flat enough to walk over, so it needs no collider; it goes where the first free
// spot behind the start is.
void Pad(GameObject& ground, const MapLayout& layout) {
  const ArtClearance clear(layout);
  // The spots nearer the middle are tried first. The first free one ends the function, so there is
  // at most one pad, and none if all four are taken.
  for (float x : {-20.0f, 20.0f, -34.0f, 34.0f}) {
    const Vector3 at(x, 0, -16);
    if (!clear.Free(at, DesertProps::PadRadius)) continue;
    GameObject* pad = ArtPlacement::Piece(ground, "HelicopterPad", Vector3(0));
    pad->transform()->SetPosition(at);
    ArtPlacement::Draw(*pad, ArtPlacement::Shared(*pad, "Desert/Pad", &DesertProps::HelicopterPad),
                       ArtMaterials::Painted());
    return;
  }
}

}  // namespace

void DesertDressing::DressMap(GameObject& ground, const MapLayout& layout) {
  // The terrain takes its height from DuneHeight and its tint from the layout's ground colour.
  ArtTerrain::Surround(
      ground, "Desert/Dunes", Field, &DesertProps::DuneHeight,
      ArtMaterials::Textured(ground.GetEngine(), engine::SurfaceKind::Sand, layout.look.ground, 0.25f));
  Scatter(ground, layout);
  Pad(ground, layout);
}

}  // namespace content
