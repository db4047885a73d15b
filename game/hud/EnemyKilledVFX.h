#pragma once
// The "killed" notice; a headshot notice replaces it.
#include "game/hud/HudNotice.h"

namespace Warden {

class EnemyKilledVFX : public HudNotice {
 public:
  /// Binds the show, the kill and the headshot.
  void Subscribe() override;
  /// Sounds and shows the notice.
  void OnKilled();
  /// Hides the notice at once.
  void HideKilled();
};

}  // namespace Warden
