#include "game/mission/MissionPanel.h"

#include "game/mission/SoundManager.h"

namespace Warden {

void MissionPanel::Subscribe() {
  for (Corvid::Event<>* e : ShowEvents()) *e += Corvid::Handler(this, &MissionPanel::Show);
  for (Corvid::Event<>* e : HideEvents()) *e += Corvid::Handler(this, &MissionPanel::Hide);
}

void MissionPanel::Unsubscribe() {
  for (Corvid::Event<>* e : ShowEvents()) *e -= Corvid::Handler(this, &MissionPanel::Show);
  for (Corvid::Event<>* e : HideEvents()) *e -= Corvid::Handler(this, &MissionPanel::Hide);
}

void MissionPanel::ClickAndRaise(Corvid::Event<>& request) {
  SoundManager::PlayClip(SoundManager::ClipName::ClickBtnSound);
  request.Call();
}

}  // namespace Warden
