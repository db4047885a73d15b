/*
 * Dresses a snow map in one pass: hills round the field, then pines, rocks and fence panels, then
 * a lake, then falling snow. The scatter and the lake build their own ArtClearance from the layout
 * and ask it about a spot before a piece goes there, so ground the levels need stays open. Pieces
 * of one design ask for their mesh under one key, such as "Snow/Pine2", and fixed seeds keep the
 * scene the same from run to run.
 */
#include "content/art/SnowDressing.h"

#include <string>

#include "content/art/ArtClearance.h"
#include "content/art/ArtMaterials.h"
#include "content/art/ArtPlacement.h"
#include "content/art/ArtProps.h"
#include "content/art/ArtSeed.h"
#include "content/art/ArtTerrain.h"
#include "content/art/ArtWeather.h"
#include "content/art/SnowProps.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

const ArtField Field;
// Designs run from 0 to 2. The number settles a mesh's seed, and a rock's size too, so it has to
// be part of the shared mesh's key.
constexpr int Designs = 3;

void Pine(GameObject& parent, const Vector3& at, int design) {
  GameObject* g = ArtPlacement::Piece(parent, "Pine", at, 50.0f * static_cast<float>(design));
  ArtPlacement::Draw(
      *g,
      ArtPlacement::Shared(*g, "Snow/Pine" + std::to_string(design),
                           [design] { return SnowProps::Pine(31u + static_cast<std::uint32_t>(design)); }),
      ArtMaterials::Painted());
  // The collider is a thin box round the trunk, from the ground to 3 up; the wide lower branches
  // stay passable.
  ArtPlacement::Solid(*g, {0.5f, 3, 0.5f}, {0, 1.5f, 0});
}

void Rock(GameObject& parent, const Vector3& at, int design) {
  const Vector3 size(2.4f + 0.9f * static_cast<float>(design), 1.4f + 0.6f * static_cast<float>(design), 2.2f);
  GameObject* g = ArtPlacement::Piece(parent, "Rock", at, 80.0f * static_cast<float>(design));
  ArtPlacement::Draw(*g,
                     ArtPlacement::Shared(*g, "Snow/Rock" + std::to_string(design),
                                          [size, design] {
                                            return ArtProps::Rock(size, 9u + static_cast<std::uint32_t>(design),
                                                                  Color(0.42f, 0.42f, 0.45f), true);
                                          }),
                     ArtMaterials::Painted());
  // The box takes 80% of the rock and rests on the ground: design 2 is 2.6 high, so its box is
  // 2.08 high with its centre at 1.04.
  ArtPlacement::Solid(*g, size * 0.8f, {0, size.y * 0.4f, 0});
}

// A run of fence along z at `x` from `z0` to `z1`, broken wherever a level needs the ground.
void FenceLine(GameObject& parent, const ArtClearance& clear, float x, float z0, float z1) {
  // Only whole panels are laid, so a remainder under 4 at the far end stays open. A blocked panel
  // is skipped without moving the ones after it.
  for (float z = z0; z + SnowProps::FenceLength <= z1; z += SnowProps::FenceLength) {
    const Vector3 at(x, 0, z + SnowProps::FenceLength / 2);
    if (!clear.Free(at, SnowProps::FenceLength / 2)) continue;
    GameObject* g = ArtPlacement::Piece(parent, "Fence", at, 90);
    ArtPlacement::Draw(*g, ArtPlacement::Shared(*g, "Snow/Fence", &SnowProps::Fence), ArtMaterials::Painted());
    // The size is in the panel's own axes, long side along x; the 90 degree yaw turns it along the
    // line.
    ArtPlacement::Solid(*g, {SnowProps::FenceLength, 1.3f, 0.3f}, {0, 0.65f, 0.05f});
  }
}

void Scatter(GameObject& ground, const MapLayout& layout) {
  const ArtClearance clear(layout);
  GameObject* props = ArtPlacement::Piece(ground, "SnowProps", Vector3(0));
  props->transform()->SetPosition({0, 0, 0});
  ArtSeed random(41);
  // Pines thicken toward the far wall and stand in rows behind it.
  for (float z = Field.min.y + 3; z < Field.max.y + 22; z += 5.5f)
    for (float side : {-1.0f, 1.0f}) {
      const bool beyond = z > Field.max.y;
      for (int i = 0; i < (beyond ? 3 : 1); ++i) {
        const Vector3 at(beyond ? side * random.Range(2, Field.max.x + 8) : side * random.Range(36, Field.max.x + 12),
                         0, beyond ? z + random.Range(2, 6) : z + random.Range(-2, 2));
        // The design and the pine-or-rock draw are taken before the clearance test, so a blocked
        // spot uses up as many draws as a filled one and the later pieces stay where they are.
        const int design = random.Below(Designs);
        if (random.Next() < 0.8f || beyond) {
          if (clear.Free(at, 1.2f)) Pine(*props, at, design);
        } else if (clear.Free(at, 2.5f)) {
          Rock(*props, at, design);
        }
      }
    }
  // The fences run at 33 either side, just inside the pines and rocks, which start at 36.
  for (float side : {-1.0f, 1.0f}) FenceLine(*props, clear, side * 33, Field.min.y + 6, Field.max.y - 4);
}

// The lake is ice, walked over like the ground, so it needs no collider; it lies in the first
// free spot beside or behind the start.
void Lake(GameObject& ground, const MapLayout& layout) {
  const ArtClearance clear(layout);
  for (const Vector3 at : {Vector3(-22, 0, -17), Vector3(22, 0, -17), Vector3(-42, 0, 4), Vector3(42, 0, 4)}) {
    // When none of the four spots is free, the map simply gets no lake.
    if (!clear.Free(at, SnowProps::LakeRadius.y)) continue;
    GameObject* lake = ArtPlacement::Piece(ground, "FrozenLake", Vector3(0));
    lake->transform()->SetPosition(at);
    ArtPlacement::Draw(*lake, ArtPlacement::Shared(*lake, "Snow/Lake", &SnowProps::Lake), ArtMaterials::Painted());
    return;
  }
}

}  // namespace

void SnowDressing::DressMap(GameObject& ground, const MapLayout& layout) {
  ArtTerrain::Surround(
      ground, "Snow/Hills", Field, &SnowProps::HillHeight,
      ArtMaterials::Textured(ground.GetEngine(), engine::SurfaceKind::Snow, layout.look.ground, 0.25f));
  Scatter(ground, layout);
  Lake(ground, layout);
  ArtWeather::Fall(ground.GetEngine(), SnowProps::Snowfall());
}

}  // namespace content
