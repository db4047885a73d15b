/*
 * Each frame Update passes the look values of one touch pad to InputController, while the event
 * lists tell the panel base when to show and hide.
 */
#include "game/input/PermanentMobileInput.h"

#include "game/core/Events.h"
#include "game/input/InputController.h"

namespace Warden {

using Corvid::Events;

namespace {
Corvid::Event<>* const kShow[] = {&Events::SceneLoaded, &Events::GameResumed, &Events::GamePaused};
Corvid::Event<>* const kHide[] = {&Events::GameFinished, &Events::GameCompleted, &Events::GameVictory,
                                  &Events::GameDefeat};
}  // namespace

MissionPanel::EventList PermanentMobileInput::ShowEvents() const { return kShow; }
MissionPanel::EventList PermanentMobileInput::HideEvents() const { return kHide; }

void PermanentMobileInput::Update() {
  // Pad values are rates, which the camera scales by the frame time. The rotations are zeroed
  // first because InputController keeps its last values, and the view would go on turning after
  // the finger lifts.
  InputController::SetIsLookDistance(false);
  InputController::SetVerticalRotation(0);
  InputController::SetHorizontalRotation(0);
  for (const engine::Ref<Touchpad>& ref : touchpads) {
    Touchpad* pad = ref.Get();
    if (!pad || !pad->IsPressed()) continue;
    InputController::SetVerticalRotation(pad->VerticalValue());
    InputController::SetHorizontalRotation(pad->HorizontalValue());
    break;
  }
}

void PermanentMobileInput::OnPauseGameClick() { ClickAndRaise(Events::GamePauseRequested); }

}  // namespace Warden
