/*
 * Builds the dock scenery under a ground object. DressMap lays the harbour strip behind the far
 * wall, scatters props down both sides of the field, then starts the rain. Stacks, forklifts and
 * drums are tested against the level layout before they are placed and get a solid box; harbour
 * pieces skip both steps. Meshes are requested by a key together with the function that builds
 * them, so a key has to name whatever that function depends on.
 */
#include "content/art/DockDressing.h"

#include <functional>
#include <string>

#include "content/art/ArtClearance.h"
#include "content/art/ArtMaterials.h"
#include "content/art/ArtPlacement.h"
#include "content/art/ArtSeed.h"
#include "content/art/ArtTerrain.h"
#include "content/art/ArtWeather.h"
#include "content/art/DockProps.h"
#include "content/art/StreetLamp.h"
#include "engine/render/MeshRenderer.h"
#include "game/mission/MoveTexture.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

const ArtField Field;  // where the levels are fought
// The far wall's back face, where the quay begins.
constexpr float QuayStart = 85.5f;
constexpr int Designs = 3;

void Prop(GameObject& parent, const std::string& name, const Vector3& at, float yaw, const std::string& mesh,
          const std::function<std::shared_ptr<engine::Mesh>()>& build, const Vector3& size) {
  GameObject* g = ArtPlacement::Piece(parent, name, at, yaw);
  ArtPlacement::Draw(*g, ArtPlacement::Shared(*g, mesh, build), ArtMaterials::Painted());
  // Props stand on y = 0, so the box is raised by half its height: a stack 7.8 m high has its box
  // centred at 3.9 m.
  ArtPlacement::Solid(*g, size, {0, size.y / 2, 0});
}

// Container stacks, forklifts, drums and lamps along both sides of the field.
void Scatter(GameObject& ground, const MapLayout& layout, const std::vector<GameObject*>& nightRoots) {
  const ArtClearance clear(layout);
  GameObject* props = ArtPlacement::Piece(ground, "DockProps", Vector3(0));
  props->transform()->SetPosition({0, 0, 0});
  // The fixed seed repeats the same layout on each run. Some draws happen only when a spot is
  // free, so a changed level or one extra draw shifts the choices that follow.
  ArtSeed random(57);
  for (float z = Field.min.y + 6; z < Field.max.y - 2; z += 8)
    for (float side : {-1.0f, 1.0f}) {
      // The design sets mesh key and seed together, 0 giving Dock/Stack0 and seed 61, so equal
      // keys mean equal meshes.
      const int design = random.Below(Designs);
      const auto seed = 61u + static_cast<std::uint32_t>(design);
      const Vector3 stack(side * random.Range(44, 56), 0, z);
      if (clear.Free(stack, 3.5f))
        Prop(
            *props, "ContainerStack", stack, 90 + random.Range(-4, 4), "Dock/Stack" + std::to_string(design),
            [seed] { return DockProps::Stack(seed); }, DockProps::StackSize);
      const Vector3 near(side * random.Range(35, 39), 0, z + random.Range(-2, 2));
      const float pick = random.Next();
      // A pick under 0.3 wants a forklift with clearance 2; if that fails but clearance 1 holds,
      // drums stand there instead. From 0.7 up the spot stays empty.
      if (pick < 0.3f && clear.Free(near, 2))
        Prop(*props, "Forklift", near, random.Range(0, 360), "Dock/Forklift", &DockProps::Forklift,
             DockProps::ForkliftSize);
      else if (pick < 0.7f && clear.Free(near, 1))
        Prop(
            *props, "Drums", near, random.Range(0, 90), "Dock/Drums" + std::to_string(design),
            [seed] { return DockProps::Drums(seed); }, DockProps::DrumsSize);
    }
  for (float z = Field.min.y + 10; z < Field.max.y; z += 16)
    for (float side : {-1.0f, 1.0f}) {
      // Starting at 10 with steps of 16 puts the lamps midway between prop rows, which lie at 6,
      // 14, 22 and 30 from the field's edge.
      const Vector3 at(side * 32, 0, z);
      if (clear.Free(at, 1)) StreetLamp::Place(*props, at, side < 0 ? 0.0f : 180.0f, nightRoots);
    }
}

// Beyond the far wall: the quay, its cranes, the ship moored along it and the water round it all.
void Harbour(GameObject& ground) {
  GameObject* harbour = ArtPlacement::Piece(ground, "Harbour", Vector3(0));
  harbour->transform()->SetPosition({0, 0, QuayStart});
  const auto& painted = ArtMaterials::Painted();
  auto place = [&](const std::string& name, const Vector3& at, const std::string& mesh,
                   const std::function<std::shared_ptr<engine::Mesh>()>& build) {
    GameObject* g = ArtPlacement::Piece(*harbour, name, at);
    ArtPlacement::Draw(*g, ArtPlacement::Shared(*g, mesh, build), painted);
    return g;
  };
  place("Quay", Vector3(0), "Dock/Quay", [] { return DockProps::Quay(500); });
  for (float x : {-26.0f, 18.0f}) place("Crane", {x, DockProps::QuayHeight, 1}, "Dock/Crane", &DockProps::Crane);
  place("Ship", {-4, 0, DockProps::QuayDepth + 9}, "Dock/Ship", &DockProps::Ship);
  // The sea beyond the quay, and under the ground's edges elsewhere so it shows past them.
  const auto sea =
      ArtMaterials::Textured(ground.GetEngine(), engine::SurfaceKind::GradientNoise, {0.16f, 0.26f, 0.3f, 1}, 0.08f);
  // With QuayStart added, the first sheet is centred at z = 394.5 and, 600 long, begins at the
  // quay's far edge, 94.5. The second is centred at -15 and lies 0.35 m lower, so the two don't
  // share a plane where they overlap.
  for (const Vector3& at : {Vector3(0, 0.05f, DockProps::QuayDepth + 300), Vector3(0, -0.3f, -QuayStart - 15)}) {
    GameObject* water = ArtPlacement::Piece(*harbour, "Water", at);
    ArtPlacement::Draw(*water,
                       ArtPlacement::Shared(*water, "Dock/Water",
                                            [] {
                                              return DockProps::Water({600, 600});
                                            }),
                       sea);
    water->GetComponent<engine::MeshRenderer>()->CastShadows = false;
    water->AddComponent<Warden::MoveTexture>()->scrollSpeed = 0.03f;
  }
}

}  // namespace

void DockDressing::DressMap(GameObject& ground, const MapLayout& layout, const std::vector<GameObject*>& nightRoots) {
  Harbour(ground);
  Scatter(ground, layout, nightRoots);
  ArtWeather::Fall(ground.GetEngine(), engine::ParticleSettings::Rain());
}

}  // namespace content
