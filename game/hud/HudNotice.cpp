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
  // Until the HUD shows (or in a scene without it) there is nothing to announce on, and no
  // routine could run to hide the notice again.
  if (!gameObject()->ActiveInHierarchy()) return;
  SoundManager::PlayClip(sound);
  if (info) info->SetActive(true);
  SoundManager::PlayClip(effect);
  DelayAction(
      NoticeTime, [this] { HideInfo(); }, true);
}

}  // namespace Warden
