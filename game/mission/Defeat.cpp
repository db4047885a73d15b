/*
 * Shows the defeat panel on GameDefeat, with its music, and hides it on the events listed below.
 */
#include "game/mission/Defeat.h"

#include "game/core/Events.h"
#include "game/mission/SoundManager.h"

namespace Warden {

using Corvid::Events;

namespace {
Corvid::Event<>* const kShow[] = {&Events::GameDefeat};
// GameCompleted is listed here and GameDefeat in Complete's list, so either panel gives way to the
// other.
Corvid::Event<>* const kHide[] = {&Events::GameVictory, &Events::GameCompleted, &Events::GameLoadHomeScene,
                                  &Events::GameReplay, &Events::GameFinished};
}  // namespace

MissionPanel::EventList Defeat::ShowEvents() const { return kShow; }
MissionPanel::EventList Defeat::HideEvents() const { return kHide; }

void Defeat::OnStartShowing() { SoundManager::PlayClip(SoundManager::ClipName::DefeatMusic); }

}  // namespace Warden
