#pragma once
// Puts the equipped weapon into the hands of the menu's character model beside it.
#include "game/core/Base.h"

namespace Warden {

class PlayerMenuWeapon : public Corvid::Base {
 public:
  /// Selects the weapon carrying the stored weapon tag on the PlayerBehaviour of this object.
  void Start() override;
};

}  // namespace Warden
