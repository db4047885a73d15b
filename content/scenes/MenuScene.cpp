// The menu scene (build index 0). Creation order sets the routing: the daily-rewards component
// comes first so the manager finds it, and the manager's request goes out before the panels
// subscribe, so the landing screen alone decides where an arrival lands when the scene-loaded
// notification shows it.
#include <string>

#include "content/ContentFolder.h"
#include "content/Registration.h"
#include "content/prefabs/ads/PromoSlots.h"
#include "content/prefabs/menu/MenuPanels.h"
#include "content/prefabs/menu/MenuPictures.h"
#include "content/prefabs/menu/MenuStage.h"
#include "content/prefabs/panels/SaveFailureCanvas.h"
#include "content/prefabs/weapons/WeaponDesign.h"
#include "content/sounds/SoundBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "game/menu/DailyRewards.h"
#include "game/menu/MenuCatalog.h"
#include "game/menu/MenuManager.h"
#include "game/menu/QuitConfirmation.h"
#include "game/menu/SimpleRotator.h"
#include "game/mission/MenuSoundManager.h"
#include "game/mission/SoundManager.h"

namespace content {
namespace {

using namespace engine;

void BuildSounds(Engine& e) {
  Warden::SoundManager& manager = SoundBank::Place(e);
  GameObject* click = e.CreateGameObject("MenuSoundManager");
  auto* source = click->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(manager.clickBtnSound);
  click->AddComponent<Warden::MenuSoundManager>()->clickSource = source;
}

// The main menu's 3D piece: the unit's emblem turning slowly over the pad.
GameObject* BuildEmblem(Engine& e) {
  GameObject* holder = e.CreateGameObject("MenuHolder");
  GameObject* emblem = e.CreateGameObject("Emblem");
  emblem->transform()->SetParent(holder->transform(), false);
  emblem->transform()->SetLocalPosition({0.9f, 1.2f, 0});
  emblem->transform()->SetLocalEulerAngles({90, 0, 0});
  emblem->AddComponent<MeshRenderer>(MeshPrimitives::Cylinder(0.12f, 0.75f, 32),
                                     std::make_shared<Material>(Color{0.85f, 0.6f, 0.18f}));
  GameObject* star = e.CreateGameObject("Star");
  star->transform()->SetParent(emblem->transform(), false);
  star->transform()->SetLocalPosition({0, 0.07f, 0});
  star->AddComponent<MeshRenderer>(MeshPrimitives::Cylinder(0.04f, 0.45f, 5),
                                   std::make_shared<Material>(Color{0.95f, 0.9f, 0.75f}));
  // The holder turns about the world vertical; the emblem on it stands on its edge.
  auto* spin = holder->AddComponent<Warden::SimpleRotator>();
  spin->angleRot = {0, 30, 0};
  spin->speedRot = 1;
  holder->SetActive(false);
  return holder;
}

void BuildMenuScene(Scene& scene) {
  Engine& e = scene.GetEngine();
  const std::string path = (ContentFolder::Path() / Warden::MenuCatalog::DefaultPath).string();
  Warden::MenuCatalog catalog = Warden::MenuCatalog::Load(path).value_or(Warden::MenuCatalog::Minimal());
  catalog.weapons = WeaponCatalog::Figures();

  BuildSounds(e);
  SaveFailureCanvas::Place(e);
  auto* rewards = e.CreateGameObject("DailyRewards")->AddComponent<Warden::DailyRewards>();
  e.CreateGameObject("MenuManager")->AddComponent<Warden::MenuManager>();
  const MenuStage stage = MenuStage::Build(scene, catalog);
  GameObject* menuHolder = BuildEmblem(e);
  GameObject* canvas = MenuPanels::Build(e, stage, catalog, *rewards, MenuPictures::Avatars(e),
                                         MenuPictures::Guns(e, catalog), menuHolder);
  // The top bar's free-coins video and the banner come through the ad gateway.
  e.Instantiate("_Ads/AdsController");
  e.Instantiate("_Ads/SelfAds");
  // The feed's banner rides with the main menu, right of its column and above the quit hint; the
  // full page shows on the quit confirmation.
  Transform* menu = canvas->transform()->Find("Menu/Content");
  auto* quit = canvas->GetComponentInChildren<Warden::QuitConfirmation>(true);
  PromoSlots::Loader(e, menu ? PromoSlots::Banner(e, menu, {1, 0}, {-220, 130}, {360, 120}) : nullptr, nullptr,
                     quit && quit->card ? PromoSlots::ExitPanel(e, *quit->card) : nullptr);
}

const SceneRegistration menu{0, "Menu", BuildMenuScene};

}  // namespace
}  // namespace content
