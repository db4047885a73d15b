/*
 * Shows the result once GameFinished is raised and turns its buttons into request events, leaving
 * the loading to whoever answers them.
 */
#include "game/mission/Finish.h"

#include "game/core/Events.h"
#include "game/mission/SoundManager.h"

namespace Warden {

using Corvid::Events;

namespace {
Corvid::Event<>* const kShow[] = {&Events::GameFinished};
// The buttons raise the Requested events; the panel closes on the answers to them, so an
// unanswered press leaves it open.
Corvid::Event<>* const kHide[] = {&Events::GameLoadHomeScene, &Events::GameReplay, &Events::GameDefeat};
}  // namespace

MissionPanel::EventList Finish::ShowEvents() const { return kShow; }
MissionPanel::EventList Finish::HideEvents() const { return kHide; }

void Finish::OnStartShowing() { SoundManager::PlayClip(SoundManager::ClipName::DefeatPanelMusic); }

void Finish::OnReplay() { ClickAndRaise(Events::GameReplayRequested); }

void Finish::OnLoadHome() { ClickAndRaise(Events::GameLoadHomeSceneRequested); }

}  // namespace Warden
