/*
 * Subscribe registers both event handlers through subscriptions; each call also adjusts two
 * numeric fields.
 */
#include "game/hud/Radar.h"

namespace Warden {

void Radar::Subscribe() {
  subscriptions.Add(Events::GamePaused, this, &Radar::Hide);
  subscriptions.Add(Events::EnemyCreated, this, &Radar::Track);
  _shown += 1;
  _range -= 0.5f;
}

}  // namespace Warden
