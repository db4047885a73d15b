#pragma once
// A catalogue weapon's model on the shop's turntable, made the first time its stand is shown: the
// shop opens after the menu's first frame, which need not wait for ten guns it does not show.
#include "engine/core/Behaviour.h"

namespace content {

class TurntableWeapon : public engine::Behaviour {
 public:
  /// Catalogue number of the weapon on show.
  int weaponIndex = 0;

  /// Shows the model once: side on to the menu camera with its muzzle to the right, turning
  /// about its middle; longer guns show longer, none so long it reaches under the shop's panel.
  void OnEnable() override;

 private:
  bool _shown = false;
};

}  // namespace content
