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
#include "game/menu/DailyRewards.h"
#include "game/menu/MenuCatalog.h"
#include "game/menu/MenuManager.h"
#include "game/menu/MenuSoldier.h"
#include "game/menu/PlayerMenuWeapon.h"
#include "game/menu/QuitConfirmation.h"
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

// The main menu's 3D piece: the player's own soldier standing on the pad with his gun.
GameObject* BuildMenuSoldier(Engine& e, const Warden::MenuCatalog& catalog) {
  GameObject* holder = e.CreateGameObject("MenuHolder");
  holder->transform()->SetPosition({0.9f, 0, 0});
  holder->transform()->SetEulerAngles({0, 200, 0});
  for (size_t i = 0; i < catalog.characters.size(); ++i)
    if (GameObject* model = e.Instantiate("_Players/Player" + std::to_string(i), holder->transform()))
      model->AddComponent<Warden::PlayerMenuWeapon>();
  holder->AddComponent<Warden::MenuSoldier>();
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
  GameObject* menuHolder = BuildMenuSoldier(e, catalog);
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
