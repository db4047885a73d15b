/*
 * Opens the panel on request; OnClaim closes it and grants no reward itself.
 */
#include "game/menu/DailyReward.h"

#include "game/core/Events.h"

namespace Warden {

using Corvid::Events;

void DailyReward::Subscribe() { subscriptions.Add(Events::RequestDailyReward, this, &DailyReward::Show); }

void DailyReward::OnClaim() {
  Events::MenuClickSound.Call();
  Hide();
}

}  // namespace Warden
