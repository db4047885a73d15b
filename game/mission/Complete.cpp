/*
 * Shows the mission-completed panel and turns its buttons into events. Replay and home go through
 * ClickAndRaise, while the next-mission button runs its own sequence.
 */
#include "game/mission/Complete.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/Events.h"
#include "game/mission/SoundManager.h"

namespace Warden {

using Corvid::Events;

namespace {
Corvid::Event<>* const kShow[] = {&Events::GameCompleted};
Corvid::Event<>* const kHide[] = {&Events::GameLoadHomeScene, &Events::GameVictory, &Events::GameReplay,
                                  &Events::GameFinished, &Events::GameDefeat};
}  // namespace

MissionPanel::EventList Complete::ShowEvents() const { return kShow; }
MissionPanel::EventList Complete::HideEvents() const { return kHide; }

void Complete::OnStartShowing() { SoundManager::PlayClip(SoundManager::ClipName::VictoryPanelMusic); }

void Complete::OnReplay() { ClickAndRaise(Events::GameReplayRequested); }

void Complete::OnNextMission() {
  SoundManager::PlayClip(SoundManager::ClipName::ClickBtnSound);
  Deactivate();
  engine::Log::Info("Complete", "NextMissionCalled");
  // The next mission is requested before the home scene is loaded, so listeners hear the request
  // first.
  Events::GameNextMissionRequested.Call();
  // Raises the load event itself, not the Requested one that OnLoadHome uses; it is also in this
  // panel's hide list.
  Events::GameLoadHomeScene.Call();
}

void Complete::OnLoadHome() { ClickAndRaise(Events::GameLoadHomeSceneRequested); }

}  // namespace Warden
