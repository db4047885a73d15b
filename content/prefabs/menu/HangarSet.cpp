/*
 * Assembles a hangar from simple shapes and sets the light and fog for it. Build collects the
 * shapes in three builders, one for each material: painted surfaces, lit windows and lamp glow.
 * Each builder becomes one mesh on its own object, so a shape has to be added before its builder
 * is turned into a mesh. The back wall is at positive z, and the detail on it and on the
 * containers faces negative z. Light is a separate call that works on the whole scene, not on the
 * set's parent.
 */
#include "content/prefabs/menu/HangarSet.h"

#include <array>
#include <utility>

#include "content/art/ArtMaterials.h"
#include "content/art/ArtSeed.h"
#include "content/art/ArtShapes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace content {

using namespace engine;

namespace {

using S = ArtShapes;

// WallZ is the wall's front face: the wall block is centred 0.2 behind it and is 0.4 thick. Things
// mounted on the wall therefore use WallZ minus a small amount.
constexpr float WallZ = 9, Height = 6.5f;

// Big surfaces stay a few large faces: a software rasteriser pays for every edge crossing them.
void Floor(ModelBuilder& m, const Vector3& pad) {
  // Centred 0.05 below zero and 0.1 thick, so the walking surface is exactly y = 0. The collider
  // in Build repeats this centre and size.
  S::Block(m, {0, -0.05f, 4}, {40, 0.1f, 30}, {0.34f, 0.34f, 0.33f});
  // A painted border round the pad and a lane to the door.
  const Color yellow{0.9f, 0.7f, 0.12f};
  // The border and the platform follow the pad, while the floor and the lane are fixed, so the pad
  // is expected at floor level. Paint strips are 0.008 high, which keeps their upper faces off the
  // floor's plane and stops the two from flickering.
  S::Block(m, pad + Vector3(0, 0.004f, -1.6f), {3.3f, 0.008f, 0.12f}, yellow);
  S::Block(m, pad + Vector3(0, 0.004f, 1.6f), {3.3f, 0.008f, 0.12f}, yellow);
  S::Block(m, pad + Vector3(-1.6f, 0.004f, 0), {0.12f, 0.008f, 3.1f}, yellow);
  S::Block(m, pad + Vector3(1.6f, 0.004f, 0), {0.12f, 0.008f, 3.1f}, yellow);
  S::Block(m, pad + Vector3(0, 0.03f, 0), {2.6f, 0.06f, 2.6f}, {0.3f, 0.32f, 0.3f});
  // The lane lines lie 1.5 either side of x = -5, the middle of the door, and run from z = 1 to
  // the wall at 9.
  S::Block(m, {-6.5f, 0.003f, 5}, {0.15f, 0.006f, 8}, yellow);
  S::Block(m, {-3.5f, 0.003f, 5}, {0.15f, 0.006f, 8}, yellow);
}

void BackWall(ModelBuilder& m, ModelBuilder& windows) {
  const Color sheet{0.42f, 0.45f, 0.44f};
  S::Block(m, {0, Height / 2, WallZ + 0.2f}, {40, Height, 0.4f}, sheet);
  // A roller door between two columns, its slats catching the light.
  const Color door{0.55f, 0.5f, 0.36f};
  // The door's front is at WallZ - 0.15 and the slats reach WallZ - 0.18, so they stand 0.03 proud
  // of it.
  S::Block(m, {-5, 2, WallZ - 0.1f}, {4.4f, 4, 0.1f}, door);
  for (float y = 0.15f; y < 4; y += 0.22f)
    S::Block(m, {-5, y, WallZ - 0.16f}, {4.4f, 0.04f, 0.04f}, S::Shade(door, 0.7f));
  S::Block(m, {-5, 4.15f, WallZ - 0.2f}, {4.8f, 0.3f, 0.3f}, {0.22f, 0.24f, 0.26f});
  // A row of windows under the roof, lit from outside.
  for (float x = -16; x <= 16; x += 2.5f) {
    // The pane lies 0.01 in front of its frame, or the frame would hide it. Panes go to the
    // windows builder because they need the lit material.
    S::Block(m, {x, 5.4f, WallZ - 0.12f}, {1.9f, 0.9f, 0.06f}, {0.2f, 0.22f, 0.24f});
    S::Panel(windows, {x, 5.4f, WallZ - 0.16f}, {1.7f, 0.7f}, Color::White());
  }
  // The unit's flag beside the door: olive with a gold star.
  const Vector3 flag{1.6f, 3.4f, WallZ - 0.12f};
  // Field, bars and star are flat panels at steps of 0.01 towards the viewer; in one plane they
  // would fight for the same pixels.
  S::Panel(m, flag, {2.4f, 1.6f}, {0.24f, 0.3f, 0.18f});
  const std::array<Vector3, 2> bars{{{0, 0.2f, 0}, {0, -0.2f, 0}}};
  for (const Vector3& bar : bars) S::Panel(m, flag + bar + Vector3(0, 0, -0.01f), {2.4f, 0.08f}, {0.8f, 0.66f, 0.2f});
  S::Panel(m, flag + Vector3(0, 0, -0.02f), {0.5f, 0.5f}, {0.85f, 0.7f, 0.2f}, 45);
}

void Columns(ModelBuilder& m) {
  const Color steel{0.2f, 0.25f, 0.3f};
  // Nine columns from x = -16 to 16, with the beam below running across in front of them.
  for (int i = 0; i < 9; ++i) {
    const float x = -16 + i * 4.0f;
    S::Block(m, {x, Height / 2, WallZ - 0.2f}, {0.35f, Height, 0.35f}, steel);
  }
  S::Block(m, {0, Height - 0.2f, WallZ - 0.4f}, {40, 0.35f, 0.2f}, steel);
}

// The base is the middle of the underside, so a crate is stacked by giving it the height of the
// one beneath. The bands take the same yaw and centre as the box and stay aligned at any angle.
void Crate(ModelBuilder& m, const Vector3& base, float size, float yaw) {
  const Color wood{0.56f, 0.42f, 0.24f}, frame{0.42f, 0.3f, 0.16f};
  const Vector3 c = base + Vector3(0, size / 2, 0);
  S::Block(m, c, Vector3(size), wood, yaw);
  // Two bands of darker boards round the sides, a little proud of them.
  const float band = size * 0.12f;
  for (float y : {size / 2 - band, -size / 2 + band})
    S::Block(m, c + Vector3(0, y, 0), {size + 0.03f, band, size + 0.03f}, frame, yaw);
}

void Drum(ModelBuilder& m, const Vector3& base, const Color& paint) {
  // The hoops have radius 0.31 against the body's 0.3, so they show as thin ridges.
  S::Post(m, base, 0.9f, 0.3f, paint, 16);
  for (float y : {0.02f, 0.3f, 0.6f, 0.88f})
    S::Post(m, base + Vector3(0, y, 0), 0.035f, 0.31f, S::Shade(paint, 0.7f), 16);
  S::Post(m, base + Vector3(0.12f, 0.9f, 0), 0.02f, 0.04f, {0.2f, 0.2f, 0.2f});
}

// Takes the centre, not the base: at 2.6 high a container on the floor has y = 1.3, and one on top
// of it 3.9. Ribs and rails are added on the negative z side only.
void Container(ModelBuilder& m, const Vector3& centre, const Color& paint) {
  const Vector3 size{6, 2.6f, 2.4f};
  S::Block(m, centre, size, paint);
  // Five ribs, from -2.4 to 2.4; the limit of 3 lies well between the last one and the next step,
  // so rounding cannot change the count.
  for (float x = -2.4f; x < 3; x += 1.2f)
    S::Block(m, centre + Vector3(x, 0, -size.z / 2 - 0.03f), {0.1f, size.y - 0.2f, 0.06f}, S::Shade(paint, 0.8f));
  S::Block(m, centre + Vector3(0, size.y / 2 - 0.05f, -size.z / 2 - 0.05f), {size.x, 0.1f, 0.1f},
           S::Shade(paint, 0.6f));
  S::Block(m, centre + Vector3(0, -size.y / 2 + 0.05f, -size.z / 2 - 0.05f), {size.x, 0.1f, 0.1f},
           S::Shade(paint, 0.6f));
}

void Sandbags(ModelBuilder& m, const Vector3& start, int count) {
  // A fixed seed gives the same pile on every build. Each bag draws its z shift first and its
  // shade second, so another order would change the look.
  ArtSeed random(7);
  const Color bag{0.6f, 0.54f, 0.38f};
  // Each row has one bag fewer and starts half a spacing (0.31) further on, so bags rest over the
  // joints below. A count of 3 gives 3 + 2 + 1 = 6 bags.
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < count - row; ++i) {
      const Vector3 p = start + Vector3(i * 0.62f + row * 0.31f, 0.14f + row * 0.24f, random.Range(-0.03f, 0.03f));
      S::Ball(m, p, 0.3f, S::Shade(bag, random.Range(0.85f, 1.1f)), {1.05f, 0.45f, 0.7f});
    }
}

void Lamps(ModelBuilder& m, ModelBuilder& glow) {
  for (float x : {-6.0f, 0.5f, 7.0f}) {
    // All parts hang from this point at y = 6.3: the cord down to 4.7, the shade to 4.45 and the
    // glowing disc just beneath it to 4.4. The disc is narrower than the shade.
    const Vector3 top{x, Height - 0.2f, 3.5f};
    S::Post(m, top - Vector3(0, 1.6f, 0), 1.6f, 0.015f, {0.1f, 0.1f, 0.1f});
    S::Post(m, top - Vector3(0, 1.85f, 0), 0.25f, 0.35f, {0.22f, 0.3f, 0.24f}, 16);
    S::Post(glow, top - Vector3(0, 1.9f, 0), 0.05f, 0.28f, Color::White(), 16);
  }
}

}  // namespace

void HangarSet::Build(Engine& e, Transform* parent, const Vector3& pad) {
  ModelBuilder painted, windows, glow;
  Floor(painted, pad);
  BackWall(painted, windows);
  Columns(painted);
  Crate(painted, {-4.2f, 0, 3.5f}, 1.2f, 8);
  Crate(painted, {-3.0f, 0, 4.5f}, 1.0f, -12);
  // Stands on the first crate, whose size of 1.2 is the height given here.
  Crate(painted, {-4.1f, 1.2f, 3.6f}, 0.9f, 20);
  Crate(painted, {6.5f, 0, 5.5f}, 1.1f, 30);
  Drum(painted, {4.6f, 0, 4}, {0.3f, 0.4f, 0.28f});
  Drum(painted, {5.4f, 0, 4.5f}, {0.6f, 0.2f, 0.14f});
  Drum(painted, {4.9f, 0, 5.2f}, {0.2f, 0.32f, 0.52f});
  Container(painted, {-10.5f, 1.3f, 6.5f}, {0.22f, 0.34f, 0.48f});
  Container(painted, {11, 1.3f, 6.8f}, {0.56f, 0.24f, 0.16f});
  Container(painted, {11, 3.9f, 6.8f}, {0.26f, 0.44f, 0.28f});
  Sandbags(painted, {-2.6f, 0, 1.6f}, 3);

  Lamps(painted, glow);
  GameObject* set = e.CreateGameObject("HangarSet");
  set->transform()->SetParent(parent, false);
  set->AddComponent<MeshRenderer>(painted.Build(), ArtMaterials::Painted());
  // Holds pointers to the local builders and to the shared materials, which is enough because the
  // list is used up before the function returns.
  const std::array<std::pair<const ModelBuilder*, const std::shared_ptr<Material>*>, 2> lit{
      {{&windows, &ArtMaterials::LitWindow()}, {&glow, &ArtMaterials::LampGlow()}}};
  for (const auto& [mesh, material] : lit) {
    GameObject* g = e.CreateGameObject("HangarLights");
    g->transform()->SetParent(parent, false);
    g->AddComponent<MeshRenderer>(mesh->Build(), *material);
  }
  // The only collider of the set, so crates, drums and walls do not stop anything. It must be
  // changed together with the block in Floor, or objects would float or sink.
  GameObject* floor = e.CreateGameObject("Floor");
  floor->transform()->SetParent(parent, false);
  floor->transform()->SetLocalPosition({0, -0.05f, 4});
  floor->AddComponent<BoxCollider>()->SetSize({40, 0.1f, 30});
}

void HangarSet::Light(Scene& scene) {
  auto& look = scene.GetService<RenderSettings>();
  look.SkyTop = {0.1f, 0.14f, 0.24f, 1};
  look.SkyHorizon = {0.78f, 0.48f, 0.3f, 1};
  look.Fog = FogMode::Linear;
  look.FogColor = {0.42f, 0.32f, 0.28f, 1};
  // Linear fog starts at 12 units and is complete at 60, so something 36 away is half fogged.
  look.FogStart = 12;
  look.FogEnd = 60;
  look.AmbientLight = {0.42f, 0.4f, 0.45f, 1};

  GameObject* sun = scene.GetEngine().CreateGameObject("Sun");
  // The type needs its namespace here, because inside this method the plain name Light means the
  // method itself.
  auto* light = sun->AddComponent<engine::Light>();
  light->LightColor = {1, 0.86f, 0.7f, 1};
  light->Intensity = 1.15f;
  sun->transform()->SetEulerAngles({38, -40, 0});
}

}  // namespace content
