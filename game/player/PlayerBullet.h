#pragma once
// The player's bullet: pushes what it strikes and hands the hit to an opponent's damage receiver.
#include "game/player/AbstractBullet.h"

namespace Warden {

class PlayerBullet : public AbstractBullet {
 public:
  /// Force pushed into a struck physics body along the flight, newtons.
  static constexpr float HitForce = 1800;

 protected:
  void OnBulletCollision(const engine::RaycastHit& hit) override;
};

}  // namespace Warden
