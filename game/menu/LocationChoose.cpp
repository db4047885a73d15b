/*
 * Drives the map choice. Each showing reads FinalTheme into _finalTheme, which decides the buttons
 * to open and the one Update pulses. A pick stores CurTheme, and both ways out play the closing
 * animation before the delayed action raises the next screen and hides this one.
 */
#include "game/menu/LocationChoose.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "game/core/Events.h"
#include "game/menu/MenuObjects.h"
#include "game/menu/StoredIndex.h"
#include "game/mission/SoundManager.h"

namespace Warden {

using Corvid::Events;
using Clip = SoundManager::ClipName;

namespace {
const engine::Color kPulseGrey{0.5f, 0.5f, 0.5f, 1};
}  // namespace

void LocationChoose::Subscribe() { subscriptions.Add(Events::RequestMenuLocation, this, &LocationChoose::Show); }

void LocationChoose::OnStartShowing() {
  // Closes every button first, because the loop below only opens them. With FinalTheme at 1 and
  // four buttons, 0 and 1 open while 2 and 3 stay closed.
  for (const auto& button : themesBtns)
    if (button) button->SetInteractable(false);
  _finalTheme = StoredIndex::Read("FinalTheme", static_cast<int>(themesBtns.size()));
  for (int i = 0; i <= _finalTheme && i < static_cast<int>(themesBtns.size()); ++i) {
    if (themesBtns[static_cast<size_t>(i)]) themesBtns[static_cast<size_t>(i)]->SetInteractable(true);
    if (i < static_cast<int>(lockImg.size())) MenuObjects::SetActive(lockImg[static_cast<size_t>(i)], false);
  }
}

void LocationChoose::Update() {
  // Covers an empty button list, where even index 0 is out of range.
  if (_finalTheme >= static_cast<int>(themesBtns.size())) return;
  const auto& button = themesBtns[static_cast<size_t>(_finalTheme)];
  if (!button) return;
  if (auto* image = button->GetComponent<engine::Image>()) {
    // The blend stops at 0.8, short of full grey: each colour channel falls from 1 to 0.6 and
    // climbs back.
    const float blend = engine::Mathf::PingPong(static_cast<float>(GetTime().UnscaledElapsed()), 0.8f);
    image->SetColor(engine::Mathf::Lerp(engine::Color::White(), kPulseGrey, blend));
  }
}

void LocationChoose::OnThemeSelection(int index) {
  // Stored before the delay, so the mission panel finds the new theme when it is requested.
  engine::PreferenceStore::Current().SetInt("CurTheme", index);
  MenuObjects::Play(animator, "MapsSelAnimOut");
  SoundManager::PlayClip(Clip::ClickBtnSound);
  DelayAction(
      1.5f,
      [this] {
        Events::RequestMisions.Call();
        Hide();
      },
      true);
}

void LocationChoose::OnBack() {
  MenuObjects::Play(animator, "MapsSelAnimOut");
  SoundManager::PlayClip(Clip::CloseBtnSound);
  DelayAction(
      1,
      [this] {
        Events::RequestMenu.Call();
        Hide();
      },
      true);
}

}  // namespace Warden
