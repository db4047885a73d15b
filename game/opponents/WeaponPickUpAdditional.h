#pragma once
// The look of a weapon pickup: spinning at double size on the ground, still at normal size in hand.
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace Warden {

class WeaponPickUpAdditional : public engine::Behaviour {
 public:
  /// Scale of a weapon lying on the ground, and in the hands.
  static constexpr float GroundScale = 2;
  static constexpr float HeldScale = 1;
  /// The idle animation (a slow spin).
  engine::Ref<engine::Animator> _animator;

  /// Follows the WeaponPickUp on the same object.
  void Awake() override;

 private:
  void OnPickedUp();
  void OnDropped();
};

}  // namespace Warden
