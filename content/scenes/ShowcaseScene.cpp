#include "content/scenes/ShowcaseScene.h"

#include <string>
#include <string_view>

#include "content/Registration.h"
#include "content/art/EnemyUniforms.h"
#include "content/prefabs/menu/HangarSet.h"
#include "content/prefabs/weapons/WeaponDesign.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/hud/RadarableObject.h"
#include "game/menu/MenuBackKey.h"
#include "game/menu/PlayerMenuWeapon.h"
#include "game/player/MainCamera.h"
#include "game/player/PlayerBehaviour.h"

namespace content {
namespace {

using namespace engine;

void Camera(Engine& e, const Vector3& at, const Vector3& target, float fieldOfView) {
  GameObject* camera = e.CreateGameObject("Main Camera");
  camera->SetTag(Warden::MainCamera::Tag);
  camera->AddComponent<engine::Camera>()->FieldOfView = fieldOfView;
  camera->transform()->SetPosition(at);
  camera->transform()->LookAt(target);
}

// A model on show: its template's look and animation. Bodies are held still so nothing falls or
// drives off, and what a model shows on the HUD (health bar, radar icon) stays off: there is no HUD.
GameObject* Exhibit(Engine& e, const std::string& path, const Vector3& at, float yaw) {
  GameObject* stand = e.CreateGameObject(path);
  stand->SetTag(ShowcaseScene::ExhibitTag);
  stand->transform()->SetPosition(at);
  stand->transform()->SetEulerAngles({0, yaw, 0});
  stand->SetActive(false);
  GameObject* model = e.Instantiate(path, stand->transform());
  if (model) {
    for (Rigidbody* body : model->GetComponentsInChildren<Rigidbody>(true)) body->SetKinematic(true);
    for (Canvas* canvas : model->GetComponentsInChildren<Canvas>(true)) canvas->SetEnabled(false);
    for (auto* icon : model->GetComponentsInChildren<Warden::RadarableObject>(true)) icon->SetEnabled(false);
    // A player's soldier holds his stored gun as the menu's does.
    if (model->GetComponent<Warden::PlayerBehaviour>()) model->AddComponent<Warden::PlayerMenuWeapon>();
  }
  stand->SetActive(true);
  return stand;
}

void Characters(Engine& e) {
  std::vector<std::string> lineup{"_Players/Player0", "_Players/Player1", "_Players/Player2"};
  for (std::string_view map : {"city", "desert", "dockyard", "snow"})
    lineup.push_back(EnemyUniforms::Themed("_Enemies/Rifleman", map));
  lineup.emplace_back("_Zombies/Zombie");
  const float spacing = 0.85f, left = -spacing * float(lineup.size() - 1) / 2;
  for (size_t i = 0; i < lineup.size(); ++i) Exhibit(e, lineup[i], {left + spacing * float(i), 0, 0}, 180);
  Camera(e, {0, 1.2f, -5.6f}, {0, 0.95f, 0}, 45);
}

void Weapons(Engine& e) {
  // Two columns of five, barrels to the right, seen from the side; each gun centred on its cell.
  const auto& designs = WeaponCatalog::All();
  for (int i = 0; i < WeaponCatalog::Count; ++i) {
    const float length = designs[size_t(i)].length;
    const float x = (i < 5 ? -0.85f : 0.85f) - length * 0.25f, y = 2.0f - float(i % 5) * 0.36f;
    Exhibit(e, WeaponDesign::PrefabPathOf(WeaponCatalog::Tag(i)), {x, y, 0}, 90);
  }
  Camera(e, {0, 1.28f, -3.1f}, {0, 1.28f, 0}, 45);
}

void Vehicles(Engine& e) {
  Exhibit(e, "_Vehicles/Car", {-4.4f, 0, -0.5f}, 125);
  Exhibit(e, "_Vehicles/Jeep", {0, 0, -1.5f}, 150);
  Exhibit(e, "_Vehicles/Helicopter", {4.2f, 1.75f, 2.5f}, 235);
  Camera(e, {0, 4, -13}, {0.8f, 1.4f, 1}, 50);
}

using Lineup = ShowcaseScene::Lineup;
constexpr int First = ShowcaseScene::FirstBuildIndex;
const SceneRegistration characters{First, "Characters", [](Scene& s) { ShowcaseScene::Build(s, Lineup::Characters); }};
const SceneRegistration weapons{First + 1, "Weapons", [](Scene& s) { ShowcaseScene::Build(s, Lineup::Weapons); }};
const SceneRegistration vehicles{First + 2, "Vehicles", [](Scene& s) { ShowcaseScene::Build(s, Lineup::Vehicles); }};

}  // namespace

void ShowcaseScene::Build(Scene& scene, Lineup lineup) {
  Engine& e = scene.GetEngine();
  HangarSet::Light(scene);
  HangarSet::Build(e, e.CreateGameObject("Hangar")->transform(), {0, 0, 0});
  // Escape leaves: a lineup has no menu to go back to.
  e.CreateGameObject("BackKey")->AddComponent<Warden::MenuBackKey>();
  switch (lineup) {
    case Lineup::Characters:
      return Characters(e);
    case Lineup::Weapons:
      return Weapons(e);
    case Lineup::Vehicles:
      return Vehicles(e);
  }
}

}  // namespace content
