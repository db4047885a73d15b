/*
 * Shows the revive offer, which ends in one of two ways: Expire runs out and raises GameFinished,
 * or the click raises GamePlayerReviveRequested.
 */
#include "game/mission/Revive.h"

#include "game/core/Events.h"
#include "game/mission/SoundManager.h"

namespace Warden {

using Corvid::Events;

namespace {
Corvid::Event<>* const kShow[] = {&Events::GameWaitForRevive};
Corvid::Event<>* const kHide[] = {&Events::GameCompleted, &Events::GameLoadHomeScene, &Events::GameReplay};
}  // namespace

MissionPanel::EventList Revive::ShowEvents() const { return kShow; }
MissionPanel::EventList Revive::HideEvents() const { return kHide; }

void Revive::OnStartShowing() { StartRoutine(Expire()); }

engine::Routine Revive::Expire() {
  co_await engine::RealSeconds{5};
  Deactivate();
  Events::GameFinished.Call();
}

void Revive::ReviveThePlayer() {
  SoundManager::PlayClip(SoundManager::ClipName::ClickBtnSound);
  // Deactivating drops the pending Expire, so GameFinished does not follow an offer that was
  // taken.
  Deactivate();
  Events::GamePlayerReviveRequested.Call();
}

}  // namespace Warden
