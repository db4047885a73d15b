#include "content/scenes/MapScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/Registration.h"
#include "content/art/EnemyUniforms.h"
#include "content/art/MapDressing.h"
#include "content/prefabs/ads/PromoSlots.h"
#include "content/prefabs/hud/HudCanvas.h"
#include "content/prefabs/opponents/OpponentPlacement.h"
#include "content/prefabs/panels/MissionPanels.h"
#include "content/prefabs/panels/SaveFailureCanvas.h"
#include "content/prefabs/pickups/PickupPlacement.h"
#include "content/prefabs/vehicles/HelicopterRoute.h"
#include "content/scenes/LevelFile.h"
#include "content/scenes/LevelLight.h"
#include "content/scenes/MapSceneGround.h"
#include "content/sounds/SoundBank.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/ads/SelfAdsCompletionPage.h"
#include "game/input/CursorRule.h"
#include "game/input/DesktopInput.h"
#include "game/input/GamepadInput.h"
#include "game/mission/GameEndScript.h"
#include "game/mission/GameManager.h"
#include "game/mission/SoundManager.h"
#include "game/opponents/EnemyFireTuning.h"
#include "game/opponents/EnemyGenerator.h"
#include "game/opponents/LevelNavMesh.h"
#include "game/player/MainCamera.h"
#include "game/player/TPSCamera.h"
#include "game/vehicles/PlayerCarrier.h"

namespace content {
namespace {

using namespace engine;

GameObject* Child(Engine& e, const std::string& name, Transform* parent) {
  GameObject* g = e.CreateGameObject(name);
  g->transform()->SetParent(parent, false);
  return g;
}

// The sun the levels' lights turn; the first level's light until a level is switched on.
void PlaceSun(Scene& scene, Engine& e, const MapLook& look) {
  auto* sun = e.CreateGameObject("Sun")->AddComponent<Light>();
  LevelLight::Apply(look.LightOf(0), scene.GetService<RenderSettings>(), *sun);
}

GameObject* BuildGround(Engine& e, const MapLayout& layout) {
  GameObject* ground = e.CreateGameObject("Ground");
  const Vector3 size(layout.groundSize.x, 1, layout.groundSize.y);
  ground->transform()->SetPosition({0, -0.5f, size.z / 2 - 30});
  auto look = std::make_shared<Material>(layout.look.ground);
  // The texture both details the ground and tells footsteps which surface they are on.
  look->MainTexture = e.GetService<MapSceneGround>().Texture(layout.map);
  look->Tiling = {size.x / 4, size.z / 4};
  ground->AddComponent<MeshRenderer>(MeshPrimitives::Box(size), look);
  ground->AddComponent<BoxCollider>()->SetSize(size);
  return ground;
}

// Soldiers come in the gear of the map they fight on.
void PlaceOpponents(Engine& e, const LevelSettings& level, const std::string& map, Transform* root) {
  for (const OpponentSettings& o : level.enemies)
    OpponentPlacement::Soldier(e, EnemyUniforms::Themed(o.prefab, map), root, o.position, o.yaw, o.waypoints);
  for (const OpponentSettings& o : level.zombies) OpponentPlacement::Zombie(e, root, o.position, o.yaw, o.waypoints);
  if (level.waves.empty()) return;
  auto* generator = Child(e, "EnemyGenerator", root)->AddComponent<Warden::EnemyGenerator>();
  for (const WaveSettings& w : level.waves) {
    Warden::GenerationWave& wave = generator->generationWaves.emplace_back();
    wave.enemyTemplate = PrefabRegistry::Find(EnemyUniforms::Themed(w.prefab, map));
    for (const Vector3& p : w.points) {
      GameObject* point = Child(e, "SpawnPoint", root);
      point->transform()->SetPosition(p);
      point->transform()->SetEulerAngles({0, w.yaw, 0});
      wave.spawnPoints.push_back(point->transform());
    }
  }
}

void PlaceTemplates(Engine& e, const std::vector<PlacedSettings>& placed, Transform* root) {
  for (const PlacedSettings& p : placed)
    if (const Prefab* prefab = PrefabRegistry::Find(p.prefab))
      e.Instantiate(*prefab, p.position, Mathf::Euler(0, p.yaw, 0), root);
}

// The top of what stands under `p`: the highest block whose top is not above it, else the ground.
float GroundUnder(const LevelSettings& level, const Vector3& p) {
  float ground = 0;  // the ground's top face
  for (const BlockSettings& b : level.blocks) {
    const Vector3 half = b.size / 2.0f;
    const float top = b.position.y + half.y;
    if (std::abs(p.x - b.position.x) <= half.x && std::abs(p.z - b.position.z) <= half.z && top <= p.y + 1e-3f)
      ground = std::max(ground, top);
  }
  return ground;
}

// Pickups lie on the ground under their point, or on the platform's deck if they ride it.
void PlacePickups(Engine& e, const LevelSettings& level, Transform* root, Transform* platform) {
  for (const PlacedSettings& p : level.pickups) {
    const Prefab* prefab = PrefabRegistry::Find(p.prefab);
    if (!prefab) continue;
    Transform* parent = p.rides ? platform : root;
    if (!parent) continue;  // a ride without a platform is already logged
    // Put down before it awakes: a lying weapon holds the position it awoke at.
    e.BeginConstruction();
    GameObject* pickup = e.Instantiate(*prefab, parent);
    pickup->transform()->SetLocalPosition(p.position);
    pickup->transform()->SetLocalRotation(Mathf::Euler(0, p.yaw, 0));
    const float ground = p.rides ? pickup->transform()->Position().y : GroundUnder(level, p.position);
    PickupPlacement::Rest(*pickup, ground);
    e.EndConstruction();
  }
}

// The helicopter's platform, when the level has a helicopter; the player riding it is carried.
Transform* PlaceHelicopter(Engine& e, const LevelSettings& level, Transform* root) {
  if (level.helicopter.empty()) return nullptr;
  Warden::Helicopter* helicopter = HelicopterRoute::Place(e, level.helicopter, root);
  Transform* platform = helicopter ? HelicopterRoute::Platform(*helicopter) : nullptr;
  if (platform && level.startRides) platform->gameObject()->AddComponent<Warden::PlayerCarrier>();
  return platform;
}

// One level root with its blocks and kill volumes, and its start point; both go to the controller.
void BuildLevel(Engine& e, const MapLayout& layout, int index, GameObject* ground, Warden::GameManager& manager) {
  const LevelSettings& level = layout.levels[index];
  GameObject* root = e.CreateGameObject("Level" + std::to_string(index));
  root->AddComponent<LevelLight>()->light = layout.look.LightOf(index);
  for (const BlockSettings& b : level.blocks) {
    GameObject* block = Child(e, b.kind, root->transform());
    block->transform()->SetPosition(b.position);
    block->AddComponent<BoxCollider>()->SetSize(b.size);
    MapDressing::DressBlock(*block, b, layout, index);
  }
  for (const VolumeSettings& v : level.killVolumes) {
    GameObject* volume = Child(e, "KillVolume", root->transform());
    volume->transform()->SetPosition(v.position);
    auto* box = volume->AddComponent<BoxCollider>();
    box->SetSize(v.size);
    box->SetTrigger(true);
    volume->AddComponent<Warden::GameEndScript>();
  }
  // Last, so the mesh it builds when the level is switched on sees every block.
  root->AddComponent<Warden::LevelNavMesh>()->ground = ground;
  auto* fire = root->AddComponent<Warden::EnemyFireTuning>();
  fire->intervalScale = level.enemyIntervalScale;
  fire->aimFreezeScale = level.enemyAimFreezeScale;
  PlaceOpponents(e, level, layout.map, root->transform());
  Transform* platform = PlaceHelicopter(e, level, root->transform());
  PlacePickups(e, level, root->transform(), platform);
  PlaceTemplates(e, level.vehicles, root->transform());
  GameObject* start = e.CreateGameObject("PlayerPos" + std::to_string(index));
  // A riding start is on the deck, so it flies with the helicopter until the mission places the player.
  if (level.startRides && platform) start->transform()->SetParent(platform, false);
  start->transform()->SetLocalPosition(level.start);
  start->transform()->SetLocalEulerAngles({0, level.yaw, 0});
  manager.LevelsArr.push_back(root);
  manager.playerPosArr.push_back(start);
}

// The third-person rig: yaw root, pitch pivot, a container for the offset, and the main camera.
void BuildCameraRig(Engine& e) {
  GameObject* rig = e.CreateGameObject("TPSCamera");
  GameObject* pivot = Child(e, "Pivot", rig->transform());
  pivot->transform()->SetLocalPosition({0, 1.6f, 0});
  GameObject* container = Child(e, "CameraContainer", pivot->transform());
  container->transform()->SetLocalPosition({0.6f, 0.2f, -3.2f});
  GameObject* camera = Child(e, "Main Camera", container->transform());
  camera->SetTag(Warden::MainCamera::Tag);
  camera->AddComponent<Camera>()->FieldOfView = 60;
  camera->AddComponent<ImageEffects>();
  camera->AddComponent<AudioListener>();
  auto* tps = rig->AddComponent<Warden::TPSCamera>();
  tps->pivot = pivot->transform();
  tps->cameraContainer = container->transform();
  tps->cameraTransform = camera->transform();
}

}  // namespace

void MapScene::Build(Scene& scene, int theme, const std::string& map) {
  Engine& e = scene.GetEngine();
  const MapLayout layout = LevelFile::Load(LevelFile::PathOf(map)).value_or(MapLayout{});
  // Half-metre cells keep walls one cell (0.5 m) off a soldier's 0.4 m radius, as two quarter-metre
  // cells would, with a quarter of the cells to build.
  scene.GetService<NavMesh>().Settings.CellSize = 0.5f;
  PlaceSun(scene, e, layout.look);
  SoundBank::Place(e);
  SaveFailureCanvas::Place(e);
  BuildCameraRig(e);
  GameObject* ground = BuildGround(e, layout);
  GameObject* controller = e.CreateGameObject("GameManager");
  auto* manager = controller->AddComponent<Warden::GameManager>();
  for (int i = 0; i < static_cast<int>(layout.levels.size()); ++i) BuildLevel(e, layout, i, ground, *manager);
  std::vector<GameObject*> roots;
  for (const auto& root : manager->LevelsArr) roots.push_back(root.Get());
  MapDressing::DressMap(*ground, layout, roots);
  // With touch the HUD carries the touch controls; without it the desktop scheme reads the keys.
  const bool touch = e.GetService<Input>().MouseActsAsFinger();
  e.Instantiate(touch ? HudCanvas::TouchPath : HudCanvas::DesktopPath);
  GameObject* panels = MissionPanels::Build(e, *manager, theme == 0);
  e.Instantiate("_Ads/AdsController");
  e.Instantiate("_Ads/SelfAds");
  GameObject* page = PromoSlots::FullPage(e);
  e.CreateGameObject("PromoCompletionPage")->AddComponent<Warden::SelfAdsCompletionPage>()->page = page;
  PromoSlots::Loader(e, nullptr, page);
  if (!touch) {
    GameObject* desktop = e.CreateGameObject("DesktopInput");
    auto* rule = desktop->AddComponent<Warden::CursorRule>();
    rule->scheme = desktop->AddComponent<Warden::DesktopInput>();
    rule->panels = panels;
    // After the desktop scheme, so a pushed stick takes over from the keys.
    desktop->AddComponent<Warden::GamepadInput>();
  }
}

namespace {
const SceneRegistration city{1, "City", [](Scene& s) { MapScene::Build(s, 0, "city"); }};
const SceneRegistration desert{2, "Desert", [](Scene& s) { MapScene::Build(s, 1, "desert"); }};
const SceneRegistration dockyard{3, "Dockyard", [](Scene& s) { MapScene::Build(s, 2, "dockyard"); }};
const SceneRegistration snow{4, "Snow", [](Scene& s) { MapScene::Build(s, 3, "snow"); }};
}  // namespace

}  // namespace content
