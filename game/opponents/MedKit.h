#pragma once
// A med kit: the player walking in is healed fully and the kit is gone.
#include "engine/core/Behaviour.h"

namespace Warden {

class MedKit : public engine::Behaviour {
 public:
  /// Health a kit gives (the player clamps it to its maximum).
  static constexpr float RefillAmount = 100;
  /// Only the player's own collider takes the kit.
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Warden
