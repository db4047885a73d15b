#pragma once
// Pictures of the catalogue's weapons for the weapon chooser and the menu: each gun's own model
// seen from its right side, painted on the CPU once and registered as textures "WeaponIcon/<tag>".
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/PixelBuffer.h"
#include "game/hud/WeaponIcons.h"

namespace content {

class WeaponIconArt {
 public:
  WeaponIconArt() = delete;
  /// The chooser's picture size in texels.
  static constexpr int Width = 192, Height = 80;

  /// Weapon `index`'s model from its right side, muzzle to the right, as large as fits `width` ×
  /// `height` with a little room round it; lit from above, outlined so it reads on dark and light
  /// backgrounds alike; transparent elsewhere. The same weapon always gives the same pixels.
  static engine::PixelBuffer Paint(int index, int width, int height);
  /// Registers a picture for every catalogue weapon with the engine's textures and returns the
  /// tag-to-picture table.
  static std::shared_ptr<const Warden::WeaponIcons> Build(engine::Engine& e);
};

}  // namespace content
