#pragma once
// Flat side-view pictures of the catalogue's weapons for the weapon chooser, painted once and
// registered as textures "WeaponIcon/<tag>".
#include <memory>

#include "engine/core/Engine.h"
#include "game/hud/WeaponIcons.h"

namespace content {

class WeaponIconArt {
 public:
  WeaponIconArt() = delete;
  /// Picture size in texels.
  static constexpr int Width = 96, Height = 40;

  /// Registers a picture for every catalogue weapon with the engine's textures and returns the
  /// tag-to-picture table.
  static std::shared_ptr<const Warden::WeaponIcons> Build(engine::Engine& e);
};

}  // namespace content
