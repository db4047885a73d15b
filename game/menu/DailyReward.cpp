#include "game/menu/DailyReward.h"

#include "game/core/Events.h"

namespace Warden {

using Corvid::Events;

void DailyReward::Subscribe() { Events::RequestDailyReward += Corvid::Handler(this, &DailyReward::Show); }

void DailyReward::Unsubscribe() { Events::RequestDailyReward -= Corvid::Handler(this, &DailyReward::Show); }

void DailyReward::OnClaim() {
  Events::MenuClickSound.Call();
  Hide();
}

}  // namespace Warden
