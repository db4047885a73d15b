/*
 * Keeps the pause panel, the saved settings and the live player in step. Showing the panel loads
 * the saved values into the tick and sliders, and a later change is saved first and then pushed to
 * the objects in play. The resume, replay and home buttons only raise request events; the panel
 * hides on the separate events in kHide.
 */
#include "game/mission/Pause.h"

#include "engine/core/Engine.h"
#include "game/core/Events.h"
#include "game/input/Touchpad.h"
#include "game/menu/SettingsControls.h"
#include "game/mission/SaveLoad.h"
#include "game/mission/SoundManager.h"
#include "game/player/PlayerAutoshoot.h"

namespace Warden {

using Corvid::Events;

namespace {
Corvid::Event<>* const kShow[] = {&Events::GamePaused};
Corvid::Event<>* const kHide[] = {&Events::GameResumed, &Events::GameLoadHomeScene, &Events::GameReplay};
}  // namespace

MissionPanel::EventList Pause::ShowEvents() const { return kShow; }
MissionPanel::EventList Pause::HideEvents() const { return kHide; }

// Brings the tick, the saved flag and the player's component to one value; a missing tick or
// player is skipped, and the value is saved regardless.
void Pause::ApplyAutoShoot(bool on) {
  if (checkImg) checkImg->SetActive(on);
  SaveLoad::SetIsAutoShoot(on);
  if (auto* autoshoot = GetEngine().FindObjectOfType<PlayerAutoshoot>()) autoshoot->isEnabled = on;
}

void Pause::OnStartShowing() {
  CloseSettings();
  ApplyAutoShoot(SaveLoad::IsAutoShoot());
  // Without notifying, so that showing the saved value does not count as a change made by the
  // player.
  if (touchpadSensitivitySlider) touchpadSensitivitySlider->SetValueWithoutNotify(SaveLoad::TouchpadSensitivity());
  if (touchpadAimingSensitivitySlider)
    touchpadAimingSensitivitySlider->SetValueWithoutNotify(SaveLoad::TouchpadAimingSensitivity());
}

void Pause::OnStartHiding() { CloseSettings(); }

void Pause::CloseSettings() {
  SettingsControls* sheet = settings.Get();
  if (!sheet) return;
  sheet->CloseBindingsPage();
  sheet->gameObject()->SetActive(false);
}

bool Pause::Back() {
  SettingsControls* sheet = settings.Get();
  if (!sheet || !sheet->gameObject()->ActiveSelf()) return false;
  // One layer per press: when the call reports that it closed the bindings page, the sheet stays
  // open for the next press.
  if (!sheet->CloseBindingsPage()) sheet->gameObject()->SetActive(false);
  return true;
}

void Pause::OnResume() { ClickAndRaise(Events::GameResumeRequested); }
void Pause::OnReplay() { ClickAndRaise(Events::GameReplayRequested); }
void Pause::OnLoadHome() { ClickAndRaise(Events::GameLoadHomeSceneRequested); }

void Pause::OnAutoshootValueChanged() {
  SoundManager::PlayClip(SoundManager::ClipName::ClickBtnSound);
  ApplyAutoShoot(!SaveLoad::IsAutoShoot());
}

// A drag right after the change already uses the new value.
void Pause::OnTouchpadSensitivityChanged(float value) {
  SaveLoad::SetTouchpadSensitivity(value);
  // SetSensitivities takes both values, so the one that did not change is handed back as the pad
  // holds it.
  for (Touchpad* pad : GetEngine().FindObjectsOfType<Touchpad>(true))
    pad->SetSensitivities(value, pad->_scopeSensitivity);
}

void Pause::OnTouchpadAimingSensitivityChanged(float value) {
  SaveLoad::SetTouchpadAimingSensitivity(value);
  for (Touchpad* pad : GetEngine().FindObjectsOfType<Touchpad>(true)) pad->SetSensitivities(pad->_sensitivity, value);
}

}  // namespace Warden
