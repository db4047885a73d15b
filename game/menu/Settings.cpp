/*
 * Copies stored settings onto the panel when it shows and writes each change straight back through
 * SaveLoad, so closing has nothing left to save. The desktop sheet is optional and handles its own
 * values; this panel only refreshes it and closes its bindings page.
 */
#include "game/menu/Settings.h"

#include "game/core/Events.h"
#include "game/menu/MenuObjects.h"
#include "game/mission/SaveLoad.h"
#include "game/mission/SoundManager.h"

namespace Warden {

using Corvid::Events;
using Clip = SoundManager::ClipName;

void Settings::Subscribe() { subscriptions.Add(Events::RequestMenuSettings, this, &Settings::Show); }

void Settings::OnStartShowing() {
  MenuObjects::SetActive(checkImg, SaveLoad::IsAutoShoot());
  // Setting the value without notifying keeps the change handlers from running while the panel is
  // only being filled.
  if (touchpadSensitivitySlider) touchpadSensitivitySlider->SetValueWithoutNotify(SaveLoad::TouchpadSensitivity());
  if (touchpadAimingSensitivitySlider)
    touchpadAimingSensitivitySlider->SetValueWithoutNotify(SaveLoad::TouchpadAimingSensitivity());
  if (controls) {
    controls->CloseBindingsPage();
    controls->Refresh();
  }
}

void Settings::OnBackKey() {
  // CloseBindingsPage returns true when it closed something, so one key press closes either the
  // page or the panel, not both.
  if (!controls || !controls->CloseBindingsPage()) OnBack();
}

void Settings::OnAutoshootValueChanged() {
  SoundManager::PlayClip(Clip::ClickBtnSound);
  // The new state comes from the stored flag, not from the check mark, which merely follows it.
  const bool on = !SaveLoad::IsAutoShoot();
  MenuObjects::SetActive(checkImg, on);
  SaveLoad::SetIsAutoShoot(on);
}

void Settings::OnTouchpadSensitivityChanged() {
  if (touchpadSensitivitySlider) SaveLoad::SetTouchpadSensitivity(touchpadSensitivitySlider->Value());
}

void Settings::OnTouchpadAimingSensitivityChanged() {
  if (touchpadAimingSensitivitySlider) SaveLoad::SetTouchpadAimingSensitivity(touchpadAimingSensitivitySlider->Value());
}

void Settings::OnBack() {
  SoundManager::PlayClip(Clip::CloseBtnSound);
  MenuObjects::Play(animator, "SettingPanelAnimOut");
  DelayAction(
      0.15f, [] { SoundManager::PlayClip(Clip::PanelMoveSound); }, true);
  // Hiding waits until 0.7 s after the press so that the closing animation can be seen.
  DelayAction(
      0.7f, [this] { Hide(); }, true);
}

}  // namespace Warden
