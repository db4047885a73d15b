/*
 * Shows a panel on GameVictory and hides it on any event in kHide, GameOutOfAmmo included.
 */
#include "game/mission/Victory.h"

#include "game/core/Events.h"
#include "game/mission/SoundManager.h"

namespace Warden {

using Corvid::Events;

namespace {
Corvid::Event<>* const kShow[] = {&Events::GameVictory};
Corvid::Event<>* const kHide[] = {&Events::GameOutOfAmmo, &Events::GameCompleted, &Events::GameLoadHomeScene,
                                  &Events::GameReplay};
}  // namespace

MissionPanel::EventList Victory::ShowEvents() const { return kShow; }
MissionPanel::EventList Victory::HideEvents() const { return kHide; }

// PlayClip does nothing without a registered manager, so the panel then opens without music.
void Victory::OnStartShowing() { SoundManager::PlayClip(SoundManager::ClipName::VictoryMusic); }

}  // namespace Warden
