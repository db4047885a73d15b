#include "game/mission/MenuSoundManager.h"

#include <utility>

#include "game/core/Events.h"

namespace Warden {

void MenuSoundManager::OnMenuClickSound() {
  if (clickSource) clickSource->Play();
}

void MenuSoundManager::Awake() {
  Corvid::Events::MenuClickSound += Corvid::Handler(this, &MenuSoundManager::OnMenuClickSound);
  _subscribed = true;
}

void MenuSoundManager::OnDestroy() {
  if (!std::exchange(_subscribed, false)) return;
  Corvid::Events::MenuClickSound -= Corvid::Handler(this, &MenuSoundManager::OnMenuClickSound);
}

}  // namespace Warden
