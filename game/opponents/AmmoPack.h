#pragma once
// An ammunition pack: two magazines for the weapon in the player's hands, and a reload.
#include "engine/core/Behaviour.h"

namespace Warden {

class AmmoPack : public engine::Behaviour {
 public:
  /// Magazines a pack adds to the reserve.
  static constexpr int Magazines = 2;
  /// Only the player's own collider takes the pack, and only with a weapon in the hands.
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Warden
