#pragma once
// The menu scene's canvas: landing screen, top bar, main menu, map and mission panels, loading
// screen, weapon shop, character panel, profile, settings and the daily reward, wired to the
// stage's models and the catalog, with the canvas manager that lets them subscribe.
#include <vector>

#include "content/prefabs/menu/MenuStage.h"
#include "engine/core/Engine.h"
#include "engine/ui/Sprite.h"
#include "game/menu/DailyRewards.h"
#include "game/menu/MenuCatalog.h"

namespace content {

class MenuPanels {
 public:
  MenuPanels() = delete;
  /// Builds the canvas in the active scene; `rewards` gets its presentation here, `menuHolder`
  /// is the main menu's 3D content.
  static engine::GameObject* Build(engine::Engine& e, const MenuStage& stage, const Warden::MenuCatalog& catalog,
                                   Warden::DailyRewards& rewards, const std::vector<engine::Sprite>& avatars,
                                   const std::vector<engine::Sprite>& gunPictures, engine::GameObject* menuHolder);
};

}  // namespace content
