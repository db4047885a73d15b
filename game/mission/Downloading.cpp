/*
 * Shows the loading panel on a replay or a trip home and runs its bar as a routine, one step a
 * frame, driven by the clock and not by the load.
 */
#include "game/mission/Downloading.h"

#include <string>

#include "engine/core/Time.h"
#include "game/core/Events.h"
#include "game/mission/SoundManager.h"

namespace Warden {

using Corvid::Events;

namespace {
Corvid::Event<>* const kShow[] = {&Events::GameReplay, &Events::GameLoadHomeScene};
Corvid::Event<>* const kHide[] = {&Events::GameCompleted};
}  // namespace

MissionPanel::EventList Downloading::ShowEvents() const { return kShow; }
MissionPanel::EventList Downloading::HideEvents() const { return kHide; }

void Downloading::OnStartShowing() {
  SoundManager::PlayClip(SoundManager::ClipName::LoadingBGMusic);
  StartRoutine(Fill());
}

engine::Routine Downloading::Fill() {
  // The frame time is added after the routine resumes, so the first pass shows 0 and the last
  // value drawn stays below 1.
  for (float t = 0; t < 1; t += GetTime().DeltaTime()) {
    if (foreground) foreground->SetFillAmount(t);
    // The cast cuts off decimals: t = 0.508 reads "50%".
    if (progressText) progressText->SetText(std::to_string(static_cast<int>(t * 100)) + "%");
    co_await engine::NextFrame{};
  }
}

}  // namespace Warden
