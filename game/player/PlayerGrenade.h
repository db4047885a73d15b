#pragma once
// The player's grenade: kills soldiers and zombies, explodes vehicles and the player close by,
// and shows its fuse.
#include "engine/core/Object.h"
#include "game/player/AbstractGrenade.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Warden {

class PlayerGrenade : public AbstractGrenade {
 public:
  /// Optional image whose fill shows the fuse left.
  engine::Ref<engine::Image> fillImage;
  /// Optional text showing the fuse in whole seconds ("05s").
  engine::Ref<engine::Text> infoText;

  /// The fuse display.
  void Update() override;

 protected:
  void AbstractImpact(const std::vector<engine::Collider*>& colliders) override;
};

}  // namespace Warden
