/*
 * Ties one event to one audio source between Awake and OnDestroy; with no source set, the event
 * passes silently.
 */
#include "game/mission/MenuSoundManager.h"

#include "game/core/Events.h"

namespace Warden {

void MenuSoundManager::OnMenuClickSound() {
  if (clickSource) clickSource->Play();
}

void MenuSoundManager::Awake() {
  subscriptions.Add(Corvid::Events::MenuClickSound, this, &MenuSoundManager::OnMenuClickSound);
}

void MenuSoundManager::OnDestroy() { subscriptions.Clear(); }

}  // namespace Warden
