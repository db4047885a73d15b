#include "game/hud/HudNotice.h"

#include "game/core/Events.h"

namespace Warden {

namespace {
Corvid::Event<>* const kShow[] = {&Corvid::Events::SceneLoaded};
}  // namespace

MissionPanel::EventList HudNotice::ShowEvents() const { return kShow; }
MissionPanel::EventList HudNotice::HideEvents() const { return {}; }

void HudNotice::OnStartShowing() { HideInfo(); }

void HudNotice::HideInfo() {
  if (info) info->SetActive(false);
}

void HudNotice::Announce(SoundManager::ClipName sound, SoundManager::ClipName effect) {
  SoundManager::PlayClip(sound);
  if (info) info->SetActive(true);
  SoundManager::PlayClip(effect);
  DelayAction(
      NoticeTime, [this] { HideInfo(); }, true);
}

}  // namespace Warden
