#pragma once
// The "headshot" notice, for soldiers and zombies alike.
#include "game/hud/HudNotice.h"

namespace Warden {

class EnemyHeadshot : public HudNotice {
 public:
  /// Binds the show, and both headshot events.
  void Subscribe() override;
  /// Sounds and shows the notice.
  void OnHeadshot();
};

}  // namespace Warden
