/*
 * Connects a panel to the mission's events: the subclass supplies two lists, and Subscribe binds
 * whatever they hold, so an empty list binds nothing.
 */
#include "game/mission/MissionPanel.h"

#include "game/mission/SoundManager.h"

namespace Warden {

void MissionPanel::Subscribe() {
  for (Corvid::Event<>* e : ShowEvents()) subscriptions.Add(*e, this, &MissionPanel::Show);
  for (Corvid::Event<>* e : HideEvents()) subscriptions.Add(*e, this, &MissionPanel::Hide);
}

void MissionPanel::ClickAndRaise(Corvid::Event<>& request) {
  SoundManager::PlayClip(SoundManager::ClipName::ClickBtnSound);
  request.Call();
}

}  // namespace Warden
