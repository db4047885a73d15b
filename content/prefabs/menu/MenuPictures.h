#pragma once
// Pictures the menu draws for itself: soldier avatars and weapon pictures, registered as
// textures so UI images can show them.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/PixelBuffer.h"
#include "engine/ui/Sprite.h"
#include "game/menu/MenuCatalog.h"

namespace content {

class MenuPictures {
 public:
  MenuPictures() = delete;
  /// Four avatar portraits.
  static std::vector<engine::Sprite> Avatars(engine::Engine& e);
  /// A mission button's background: orange when open, dark with a padlock when locked.
  static engine::Sprite MissionButton(engine::Engine& e, bool open);
  /// One picture of each catalogued weapon's model, in catalogue order.
  static std::vector<engine::Sprite> Guns(engine::Engine& e, const Warden::MenuCatalog& catalog);
  /// Registers `pixels` as the texture `name` and returns a sprite showing all of it.
  static engine::Sprite Register(engine::Engine& e, const std::string& name, engine::PixelBuffer pixels);
};

}  // namespace content
