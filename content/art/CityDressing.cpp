/*
 * Lays out the city from one street plan and gives level blocks their art. DressMap draws markings
 * and pavements, then adds furniture and a skyline wherever ArtClearance finds the spot free, so
 * the plan constants move all of these together. Night-only parts go under the night roots, while
 * the daytime meshes are shared under fixed names. DressBlock works on its own, choosing a mesh
 * from the block's kind and seeding it from the block's position.
 */
#include "content/art/CityDressing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/ArtClearance.h"
#include "content/art/ArtMaterials.h"
#include "content/art/ArtPlacement.h"
#include "content/art/ArtSeed.h"
#include "content/art/ArtShapes.h"
#include "content/art/CityBuilding.h"
#include "content/art/CityProps.h"
#include "content/art/StreetLamp.h"
#include "content/prefabs/weapons/WeaponModels.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ModelBuilder;
using engine::Vector2;
using engine::Vector3;

// The street plan: an avenue along z and two cross streets along x; pavements fill the rest.
constexpr float AvenueHalf = 6;
// The z range of each cross street, in rising order: Pavements fills the gaps by walking from one
// to the next.
constexpr float CrossStreets[][2] = {{20, 30}, {60, 70}};
constexpr float PlanNear = -30, PlanFar = 86, PlanSide = 70;
constexpr float Kerb = 0.08f;

const Color Paving(0.8f, 0.78f, 0.74f);
const Color KerbStone(0.95f, 0.94f, 0.9f);
const Color Paint(0.92f, 0.92f, 0.88f);

// Both ends are excluded, so z = 20 and z = 30 count as off the first street and paint may begin
// exactly at its edge.
bool OnCrossStreet(float z) {
  return std::any_of(std::begin(CrossStreets), std::end(CrossStreets),
                     [z](const float(&s)[2]) { return z > s[0] && z < s[1]; });
}

// Expects x0 < x1 and z0 < z1, as the sizes are plain differences. The paving is 0.3 m in from the
// kerb block on each side and 0.01 higher, so the kerb shows as a rim and the two tops don't
// coincide.
void Pavement(ModelBuilder& m, float x0, float x1, float z0, float z1) {
  const Vector3 centre((x0 + x1) / 2, 0, (z0 + z1) / 2), size(x1 - x0, 0, z1 - z0);
  ArtShapes::Block(m, centre + Vector3(0, Kerb / 2, 0), size + Vector3(0, Kerb, 0), KerbStone);
  ArtShapes::Block(m, centre + Vector3(0, (Kerb + 0.01f) / 2, 0), size + Vector3(-0.6f, Kerb + 0.01f, -0.6f), Paving);
}

// Half its thickness above y = 0, so the paint rests on the ground with its top at 0.02.
void Line(ModelBuilder& m, float x, float z, float sx, float sz, const Color& c = Paint) {
  ArtShapes::Block(m, {x, 0.01f, z}, {sx, 0.02f, sz}, c);
}

// Pavements between the streets.
std::shared_ptr<engine::Mesh> Pavements() {
  ModelBuilder m;
  float z0 = PlanNear;
  // Two cross streets leave three strips along z: -30 to 20, 30 to 60 and 70 to 86. The 2 here and
  // below must follow the number of CrossStreets.
  for (int i = 0; i <= 2; ++i) {
    const float z1 = i < 2 ? CrossStreets[i][0] : PlanFar;
    for (float side : {-1.0f, 1.0f}) {
      const float a = side * AvenueHalf, b = side * PlanSide;
      // On the -x side a is -6 and b is -70, so they are put in order for Pavement.
      Pavement(m, std::min(a, b), std::max(a, b), z0, z1);
    }
    if (i < 2) z0 = CrossStreets[i][1];
  }
  return m.Build();
}

std::shared_ptr<engine::Mesh> Markings() {
  ModelBuilder m;
  // The avenue's centre dashes and edge lines, broken at the crossings.
  for (float z = PlanNear; z < PlanFar; z += 6)
    if (!OnCrossStreet(z) && !OnCrossStreet(z + 3)) Line(m, 0, z + 1.5f, 0.15f, 3);
  // Each 2 m piece is tested at its middle: the one from 18 to 20 stays and the one from 20 to 22
  // goes, so the line ends right at the junction. This relies on the street edges falling on the 2
  // m steps.
  for (float z = PlanNear; z < PlanFar; z += 2)
    if (!OnCrossStreet(z + 1))
      for (float x : {-AvenueHalf + 0.5f, AvenueHalf - 0.5f}) Line(m, x, z + 1, 0.12f, 2);
  for (const auto& s : CrossStreets) {
    const float mid = (s[0] + s[1]) / 2;
    for (float x = AvenueHalf + 2; x < PlanSide; x += 6)
      for (float side : {-1.0f, 1.0f}) Line(m, side * (x + 1.5f), mid, 3, 0.15f);
    // Zebra crossings over the avenue on both sides of the junction, and over the cross street.
    for (float z : {s[0] - 1.8f, s[1] + 1.8f})
      for (float x = -AvenueHalf + 0.8f; x < AvenueHalf - 0.5f; x += 1.1f) Line(m, x + 0.3f, z, 0.6f, 2.8f);
    for (float side : {-1.0f, 1.0f})
      for (float z = s[0] + 0.8f; z < s[1] - 0.5f; z += 1.1f) Line(m, side * (AvenueHalf + 1.8f), z + 0.3f, 2.8f, 0.6f);
    // Stop lines.
    Line(m, AvenueHalf / 2, s[0] - 3.6f, AvenueHalf - 0.6f, 0.4f);
    // For a street ending at 30 this lies at z = 33.4 to 33.8, just beyond the zebra's far edge at
    // 33.2. Each stop line covers one half of the avenue, from 0.3 to 5.7 off its middle.
    Line(m, -AvenueHalf / 2, s[1] + 3.6f, AvenueHalf - 0.6f, 0.4f);
  }
  return m.Build();
}

// Walks both sides of the avenue placing lamps, with a bench and bin by some, then the traffic
// lights. Each piece is tested against the layout first and left out if its spot is taken, rather
// than moved.
void Furnish(GameObject& ground, const MapLayout& layout, const std::vector<GameObject*>& nightRoots) {
  const ArtClearance clear(layout);
  GameObject* furniture = WeaponModels::Child(ground, "StreetFurniture");
  furniture->transform()->SetPosition({0, 0, 0});
  int n = 0;
  for (float z = PlanNear + 8; z < PlanFar - 4; z += 13)
    for (float side : {-1.0f, 1.0f}) {
      // Keeps lamps 2 m off the junctions too: z = 17 passes, but z = 30 fails because 28 is on
      // the street.
      if (OnCrossStreet(z) || OnCrossStreet(z - 2) || OnCrossStreet(z + 2)) continue;
      const Vector3 at(side * (AvenueHalf + 0.7f), Kerb, z);
      if (!clear.Free(at, 1)) continue;
      StreetLamp::Place(*furniture, at, side < 0 ? 0.0f : 180.0f, nightRoots);
      // Every other lamp has a bench and a bin by it, back to the buildings.
      const Vector3 bench(side * (AvenueHalf + 2.6f), Kerb, z + 3.5f);
      // `n` counts only lamps that were placed, and rises before the clearance test, so a blocked
      // bench doesn't shift the turn of later ones.
      if (++n % 2 == 0 && clear.Free(bench, 1.4f)) {
        GameObject* b = ArtPlacement::Piece(*furniture, "Bench", bench, side < 0 ? -90.0f : 90.0f);
        ArtPlacement::Draw(*b, ArtPlacement::Shared(*b, "City/Bench", &CityProps::Bench), ArtMaterials::Painted());
        // The box is raised by half its height so that it stands on the pavement with the bench.
        ArtPlacement::Solid(*b, {1.9f, 1.0f, 0.6f}, {0, 0.5f, 0});
        // Between the lamp and the bench along z, and tried only once the bench has been placed.
        const Vector3 bin(side * (AvenueHalf + 1.2f), Kerb, z + 1.6f);
        if (clear.Free(bin, 0.6f)) {
          GameObject* c = ArtPlacement::Piece(*furniture, "Bin", bin);
          ArtPlacement::Draw(*c, ArtPlacement::Shared(*c, "City/Bin", &CityProps::Bin), ArtMaterials::Painted());
          ArtPlacement::Solid(*c, {0.5f, 0.9f, 0.5f}, {0, 0.45f, 0});
        }
      }
    }
  // Traffic lights on the corners of the junctions.
  for (const auto& s : CrossStreets)
    for (float side : {-1.0f, 1.0f}) {
      // Diagonally opposite corners: for the street from 20 to 30 the lights stand at (-6.6, 30.8)
      // and (6.6, 19.2).
      const Vector3 at(side * (AvenueHalf + 0.6f), Kerb, side < 0 ? s[1] + 0.8f : s[0] - 0.8f);
      if (!clear.Free(at, 0.8f)) continue;
      GameObject* t = ArtPlacement::Piece(*furniture, "TrafficLight", at, side < 0 ? 180.0f : 0.0f);
      ArtPlacement::Draw(*t, ArtPlacement::Shared(*t, "City/TrafficLight", &CityProps::TrafficLight),
                         ArtMaterials::Painted());
      ArtPlacement::Solid(*t, {0.3f, 4.0f, 0.3f}, {0, 2.0f, 0});
    }
}

// The buildings beyond the levels' edge, a few shared designs repeated along the far wall and the sides.
void Skyline(GameObject& ground, const MapLayout& layout, const std::vector<GameObject*>& nightRoots) {
  const ArtClearance clear(layout);
  GameObject* skyline = WeaponModels::Child(ground, "Skyline");
  skyline->transform()->SetPosition({0, 0, 0});
  const Vector3 designs[] = {{10, 14, 9}, {12, 22, 10}, {9, 10, 9}, {11, 28, 11}, {8, 17, 8}, {13, 12, 10}};
  // `at` is the foot of the building. CityBuilding centres its mesh on the origin, so the pieces
  // are raised by half the height.
  auto place = [&](const Vector3& at, float yaw, int design, float streetSide) {
    const Vector3 size = designs[design];
    if (!clear.Free(at, std::max(size.x, size.z) / 2)) return;
    // The name holds only the design, so a design's size, seed and `streetSide` must be the same
    // wherever it is placed; both loops below pass 0.
    const std::string name = "City/Skyline" + std::to_string(design);
    GameObject* g = ArtPlacement::Piece(*skyline, "Building", at + Vector3(0, size.y / 2, 0), yaw);
    auto& library = g->GetEngine().GetService<engine::MeshLibrary>();
    ArtPlacement::Draw(
        *g, library.Get(name, [&] { return CityBuilding::Build(size, 11u + design, streetSide, false, true).body; }),
        ArtMaterials::Painted());
    // Beyond the shadows' reach: drawing them into the shadow map would cost and show nothing.
    g->GetComponent<engine::MeshRenderer>()->CastShadows = false;
    ArtPlacement::Solid(*g, size, Vector3(0));
    // Each night root gets its own lit windows over the one shared building. They are built with
    // the same size and seed, so they line up with its windows. Every design is over 5 m tall and
    // so has a lit shop sign, which means `glow` is not null here.
    for (GameObject* night : nightRoots) {
      GameObject* lit = ArtPlacement::Piece(*night, "SkylineWindows", at + Vector3(0, size.y / 2, 0), yaw);
      ArtPlacement::Draw(
          *lit,
          library.Get(name + "/night",
                      [&] { return CityBuilding::Build(size, 11u + design, streetSide, true, true).glow; }),
          ArtMaterials::LitWindow());
    }
  };
  // Runs on through both loops and rises even when `place` refuses a spot, so a blocked building
  // doesn't change the designs of the others. The far row uses ten, so the sides begin at design
  // 4.
  int design = 0;
  for (float x = -PlanSide + 6; x < PlanSide - 4; x += 13.5f) place({x, 0, PlanFar + 8}, 0, design++ % 6, 0);
  // A yaw of 90 turns a front from -z to -x, so the buildings on both sides face the avenue.
  for (float side : {-1.0f, 1.0f})
    for (float z = PlanNear + 12; z < PlanFar; z += 18)
      place({side * (PlanSide - 6), 0, z}, side * 90, design++ % 6, 0);
}

}  // namespace

void CityDressing::DressMap(GameObject& ground, const MapLayout& layout, const std::vector<GameObject*>& nightRoots) {
  GameObject* streets = WeaponModels::Child(ground, "Markings");
  streets->transform()->SetPosition({0, 0, 0});
  ArtPlacement::Draw(*streets, ArtPlacement::Shared(*streets, "City/Markings", &Markings), ArtMaterials::Painted());
  // The renderer is looked up right after Draw and used without a test, so this must stay behind
  // it.
  streets->GetComponent<engine::MeshRenderer>()->CastShadows = false;
  GameObject* pavements = WeaponModels::Child(ground, "Pavements");
  pavements->transform()->SetPosition({0, 0, 0});
  ArtPlacement::Draw(*pavements, ArtPlacement::Shared(*pavements, "City/Pavements", &Pavements),
                     ArtMaterials::Paving(ground.GetEngine()));
  pavements->GetComponent<engine::MeshRenderer>()->CastShadows = false;
  Furnish(ground, layout, nightRoots);
  Skyline(ground, layout, nightRoots);
}

void CityDressing::DressBlock(GameObject& block, const BlockSettings& b, bool night) {
  // Positions are cut to tenths of a metre, so x = 1.23 and x = 1.27 count alike, while a larger
  // move can change the block's look.
  const std::uint32_t seed = ArtSeed::Of(b.position);
  if (b.kind == "landmark") {
    // The avenue runs along x = 0, so a building at positive x has its street on its -x side; one
    // at exactly 0 takes +x.
    const float streetSide = b.position.x > 0 ? -1.0f : 1.0f;
    const CityBuildingMeshes meshes = CityBuilding::Build(b.size, seed, streetSide, night);
    ArtPlacement::Draw(block, meshes.body, ArtMaterials::Painted());
    // Null by day, so the child is made only when something is lit.
    if (meshes.glow)
      ArtPlacement::Draw(*WeaponModels::Child(block, "LitWindows"), meshes.glow, ArtMaterials::LitWindow());
    // The building's own pavement round its foot.
    ModelBuilder plinth;
    // Reaches 1.5 m beyond the walls on each side. The block's origin is its centre, so a building
    // 10 high has its foot at -5 and this slab from -4.98 to -4.90; its top is 0.10 above the
    // foot, just over the street paving's 0.09.
    ArtShapes::Block(plinth, {0, -b.size.y / 2 + Kerb / 2 + 0.02f, 0}, {b.size.x + 3, Kerb, b.size.z + 3}, KerbStone);
    ArtPlacement::Draw(*WeaponModels::Child(block, "Pavement"), plinth.Build(), ArtMaterials::Painted());
  } else if (b.kind == "wall") {
    ArtPlacement::Draw(block, CityProps::Wall(b.size), ArtMaterials::Painted());
  } else {
    // Any kind other than "landmark" and "wall" ends up here as cover, including a misspelt one.
    ArtPlacement::Draw(block, CityProps::Cover(b.size, seed), ArtMaterials::Painted());
  }
}

}  // namespace content
