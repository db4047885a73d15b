/*
 * Builds everything three-dimensional in the menu scene and returns pointers to the parts that the
 * menu switches on and off. The hangar and camera come first, then a weapon stage and a player
 * stage, each a holder with a turntable and an unlock effect, and last the intro with its shots
 * and timeline. Both stages and the intro are left inactive, so at first only the hangar is on
 * view, through the menu shot. Weapons and players are stored in catalog order, so an index into
 * the catalog also finds the model.
 */
#include "content/prefabs/menu/MenuStage.h"

#include <memory>
#include <string>

#include "content/prefabs/menu/HangarSet.h"
#include "content/prefabs/menu/TurntableWeapon.h"
#include "content/prefabs/weapons/WeaponDesign.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "game/menu/PlayerMenuWeapon.h"
#include "game/mission/CutSceneManager.h"
#include "game/mission/VirtualCamera.h"
#include "game/player/MainCamera.h"

namespace content {

using namespace engine;

namespace {

GameObject* Child(Engine& e, const std::string& name, Transform* parent, Vector3 position = Vector3(0)) {
  GameObject* g = e.CreateGameObject(name);
  g->transform()->SetParent(parent, false);
  g->transform()->SetLocalPosition(position);
  return g;
}

void BuildSet(Scene& scene, Engine& e) {
  HangarSet::Light(scene);
  HangarSet::Build(e, e.CreateGameObject("Hangar")->transform(), {0.9f, 0, 0});
}

GameObject* BuildCamera(Engine& e) {
  GameObject* camera = e.CreateGameObject("Main Camera");
  camera->SetTag(Warden::MainCamera::Tag);
  camera->AddComponent<Camera>()->FieldOfView = 45;
  camera->AddComponent<AudioListener>();
  camera->transform()->SetPosition({0, 1.7f, -4.6f});
  camera->transform()->LookAt(Vector3(0.2f, 1.0f, 0));
  // The menu shot holds the camera whenever the intro is not playing.
  GameObject* shot = e.CreateGameObject("MenuShot");
  // Copied after the camera's LookAt, so the shot holds the very pose the camera starts in. Moving
  // the camera later in this function would leave the two apart.
  shot->transform()->SetPosition(camera->transform()->Position());
  shot->transform()->SetRotation(camera->transform()->Rotation());
  shot->AddComponent<Warden::VirtualCamera>()->blendSpeed = 1.5f;
  return camera;
}

// A stand for the gun's own model, hidden until the shop shows it. A tag the catalogue does not
// know gets an empty stand.
GameObject* BuildWeaponModel(Engine& e, Transform* parent, const std::string& tag) {
  GameObject* model = Child(e, tag, parent, {0, 1.15f, 0});
  model->SetTag(tag);
  // Switched off before TurntableWeapon is added, so its OnEnable waits until the stand is shown;
  // by then weaponIndex, set after AddComponent returns, has its value.
  model->SetActive(false);
  const int index = WeaponCatalog::IndexOf(tag);
  if (index >= 0) model->AddComponent<TurntableWeapon>()->weaponIndex = index;
  return model;
}

ParticleSystem* BuildSparkle(Engine& e, Transform* parent) {
  GameObject* g = Child(e, "UnlockEffect", parent, {0, 1.1f, 0});
  ParticleSettings s;
  s.Duration = 1;
  s.Looping = false;
  s.PlayOnAwake = false;
  // With no steady emission, the particles come from the bursts alone: 60 at the start and 30 more
  // at 0.3 seconds, 90 for one play.
  s.EmissionRate = 0;
  s.Bursts = {{0, 60}, {0.3f, 30}};
  s.Lifetime = {0.6f, 1.2f};
  s.Speed = {1.5f, 3};
  s.Size = {0.05f, 0.12f};
  s.StartColor = {1, 0.85f, 0.3f, 1};
  s.EndColor = {1, 0.5f, 0.1f, 0};
  s.Shape = ParticleShape::Sphere;
  s.ShapeSize = Vector3(0.3f);
  s.Additive = true;
  auto* particles = g->AddComponent<ParticleSystem>(s);
  // Both PlayOnAwake and the object are off, so showing the effect takes activating the object and
  // then playing the returned system.
  g->SetActive(false);
  return particles;
}

// Makes two nested objects: an outer holder, handed back through `holder`, for showing or hiding
// the whole stage, and a table inside it that carries the rotator. Models go under the table to
// turn with it; the unlock effect goes under the holder and stays still.
Warden::SimpleRotator* BuildTurntable(Engine& e, const char* name, Transform** holder) {
  GameObject* stage = e.CreateGameObject(name);
  *holder = stage->transform();
  GameObject* table = Child(e, "Turntable", stage->transform(), {0.9f, 0, 0});
  auto* rotator = table->AddComponent<Warden::SimpleRotator>();
  rotator->angleRot = {0, 25, 0};
  rotator->speedRot = 0;
  return rotator;
}

// Three shots over the hangar that the intro's director switches between.
GameObject* BuildIntro(Engine& e) {
  GameObject* holder = e.CreateGameObject("IntroCutScene");
  auto* director = holder->AddComponent<Warden::CutSceneManager>();
  // Each row is a camera position followed by the point it looks at.
  const Vector3 poses[3][2] = {{{-7, 5, -9}, {0, 1, 4}}, {{6, 2.2f, -3}, {-2, 1, 5}}, {{0, 1.4f, -6}, {0.5f, 1.2f, 0}}};
  for (int i = 0; i < 3; ++i) {
    GameObject* shot = Child(e, "Shot" + std::to_string(i), holder->transform(), poses[i][0]);
    shot->transform()->LookAt(poses[i][1]);
    auto* vc = shot->AddComponent<Warden::VirtualCamera>();
    vc->blendSpeed = i == 0 ? 0 : 0.6f;
    // Only the first shot starts active, so switching the holder on opens with it; the director
    // reaches the others through VCArr, which keeps the same order.
    shot->SetActive(i == 0);
    director->VCArr[static_cast<size_t>(i)] = vc;
  }
  // The timeline calls the director's steps, looping until the landing screen leaves.
  auto timeline = std::make_shared<AnimatorController>();
  AnimatorState& intro = timeline->BaseLayer().AddState("Intro", 24, true);
  // The event names must match the hook names registered below letter for letter, or the
  // director's step is not called.
  intro.AddEvent(0.3f, "Turn2ndVCam").AddEvent(0.62f, "Turn3ndVCam");
  timeline->BaseLayer().DefaultState = "Intro";
  auto* animator = holder->AddComponent<Animator>();
  animator->UnscaledTime = true;
  animator->SetController(timeline);
  animator->RegisterHook(
      "Turn2ndVCam", [director] { director->Turn2ndVCam(); }, director);
  animator->RegisterHook(
      "Turn3ndVCam", [director] { director->Turn3ndVCam(); }, director);
  holder->SetActive(false);
  return holder;
}

}  // namespace

MenuStage MenuStage::Build(Scene& scene, const Warden::MenuCatalog& catalog) {
  Engine& e = scene.GetEngine();
  MenuStage stage;
  BuildSet(scene, e);
  BuildCamera(e);

  Transform* weaponHolder = nullptr;
  stage.weaponTurntable = BuildTurntable(e, "WeaponStage", &weaponHolder);
  // BuildTurntable returns the rotator, while the holder arrives through the pointer argument; the
  // stage needs both, one to turn the models and one to show them.
  stage.weaponSelHolder = weaponHolder->gameObject();
  for (const auto& entry : catalog.weapons)
    stage.weapons.push_back(BuildWeaponModel(e, stage.weaponTurntable->transform(), entry.tag));
  stage.gunUnlockEffect = BuildSparkle(e, stage.weaponSelHolder->transform());
  stage.weaponSelHolder->SetActive(false);

  Transform* playerHolder = nullptr;
  stage.playerTurntable = BuildTurntable(e, "PlayerStage", &playerHolder);
  stage.playerSelHolder = playerHolder->gameObject();
  for (size_t i = 0; i < catalog.characters.size(); ++i) {
    // The soldier is an empty parent that is stored even when Instantiate gives no model, so
    // players[i] still belongs to characters[i]. Unlike the weapon stands, soldiers are left
    // active here and are hidden only by their holder.
    GameObject* soldier = Child(e, catalog.characters[i].name, stage.playerTurntable->transform());
    // The prefab is chosen by position: characters[0] gets Player0, characters[1] gets Player1.
    // Reordering the catalog's characters therefore changes which model goes with which name.
    if (GameObject* model = e.Instantiate("_Players/Player" + std::to_string(i), soldier->transform()))
      model->AddComponent<Warden::PlayerMenuWeapon>();
    stage.players.push_back(soldier);
  }
  stage.playerUnlockEffect = BuildSparkle(e, stage.playerSelHolder->transform());
  stage.playerSelHolder->SetActive(false);

  stage.cutsceneHolder = BuildIntro(e);
  return stage;
}

}  // namespace content
