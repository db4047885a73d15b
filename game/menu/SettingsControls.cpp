/*
 * Connects the desktop settings sheet to three stores: audio, controls and graphics. A change
 * handler loads the record concerned, alters one field and saves it, with audio and graphics also
 * applied to the running game. Refresh goes the other way and fills the controls without setting
 * off those handlers. No setting is cached here, so two sheets on the same stores can't hold
 * differing copies.
 */
#include "game/menu/SettingsControls.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/platform/Display.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/input/ControlSettings.h"
#include "game/menu/AudioSettings.h"
#include "game/menu/GraphicsSettings.h"
#include "game/menu/MenuObjects.h"
#include "game/mission/SoundManager.h"

namespace Warden {

namespace {

// Accepts null, so a scene may leave out sliders it has no use for.
void Show(engine::Slider* slider, float value) {
  if (slider) slider->SetValueWithoutNotify(value);
}

void Click() { SoundManager::PlayClip(SoundManager::ClipName::ClickBtnSound); }

// Loading just before the change keeps the other control settings as stored; only the field
// touched by `change` differs on saving.
template <class Change>
void ChangeControls(Change&& change) {
  ControlSettings s = ControlSettings::Load();
  change(s);
  s.Save();
}

// The window's mode is the one it is in now, whatever was stored before F11.
template <class Change>
void ChangeGraphics(engine::Engine& engine, Change&& change) {
  // The real window mode replaces the stored one before the change runs. If windowed is stored but
  // F11 made the window fullscreen, a vsync click keeps it fullscreen, and a fullscreen click
  // turns it windowed.
  GraphicsSettings s = GraphicsSettings::Load();
  s.Fullscreen = engine.GetService<engine::Display>().Fullscreen();
  change(s);
  s.Save();
  s.Apply(engine);
}

}  // namespace

void SettingsControls::Start() { Refresh(); }

void SettingsControls::Refresh() {
  const auto& prefs = engine::PreferenceStore::Current();
  Show(masterSlider.Get(), AudioSettings::Load().MasterVolume);
  // Both volumes fall back to 1, full volume, when nothing has been stored yet.
  Show(soundSlider.Get(), prefs.GetFloat("Sound", 1));
  Show(musicSlider.Get(), prefs.GetFloat("Music", 1));
  const ControlSettings controls = ControlSettings::Load();
  Show(mouseSlider.Get(), controls.MouseSensitivity);
  Show(aimFactorSlider.Get(), controls.MouseAimFactor);
  Show(padSlider.Get(), controls.PadSensitivity);
  MenuObjects::SetActive(invertYCheck, controls.InvertY);
  const GraphicsSettings graphics = GraphicsSettings::Load();
  // F11 changes the window without the panel; show the mode the window is in.
  MenuObjects::SetActive(fullscreenCheck, GetEngine().GetService<engine::Display>().Fullscreen());
  MenuObjects::SetActive(vsyncCheck, graphics.Vsync);
  ShowLabels();
}

void SettingsControls::ShowLabels() {
  const GraphicsSettings graphics = GraphicsSettings::Load();
  if (qualityText) qualityText->SetText(std::string(GraphicsSettings::NameOf(graphics.Preset)));
  // A cap of 60 reads "60 FPS"; zero or less means no cap and reads "OFF".
  if (frameCapText) frameCapText->SetText(graphics.FrameCap > 0 ? fmt::format("{} FPS", graphics.FrameCap) : "OFF");
}

void SettingsControls::OnMasterVolumeChanged(float value) {
  AudioSettings s;
  s.MasterVolume = value;
  s.Save();
  s.Apply(GetEngine());
}

void SettingsControls::OnSoundVolumeChanged(float value) {
  // Without a sound manager in the scene the value is only stored, under the same "Sound" key that
  // Refresh reads.
  if (SoundManager* manager = SoundManager::Instance.Get())
    manager->SoundControl(value);
  else
    engine::PreferenceStore::Current().SetFloat("Sound", value);
}

void SettingsControls::OnMusicVolumeChanged(float value) {
  if (SoundManager* manager = SoundManager::Instance.Get())
    manager->MusicControl(value);
  else
    engine::PreferenceStore::Current().SetFloat("Music", value);
}

void SettingsControls::OnMouseSensitivityChanged(float value) {
  ChangeControls([value](ControlSettings& s) { s.MouseSensitivity = value; });
}

void SettingsControls::OnAimFactorChanged(float value) {
  ChangeControls([value](ControlSettings& s) { s.MouseAimFactor = value; });
}

void SettingsControls::OnPadSensitivityChanged(float value) {
  ChangeControls([value](ControlSettings& s) { s.PadSensitivity = value; });
}

void SettingsControls::OnInvertYClick() {
  Click();
  bool on = false;
  // The lambda runs before ChangeControls returns, so `on` already holds the flipped value when
  // the check mark is set.
  ChangeControls([&on](ControlSettings& s) { on = s.InvertY = !s.InvertY; });
  MenuObjects::SetActive(invertYCheck, on);
}

void SettingsControls::OnFullscreenClick() {
  Click();
  ChangeGraphics(GetEngine(), [](GraphicsSettings& s) { s.Fullscreen = !s.Fullscreen; });
  // A full refresh reads the window's mode back, so the check mark shows what the display reports
  // and not what was asked for.
  Refresh();
}

void SettingsControls::OnVsyncClick() {
  Click();
  ChangeGraphics(GetEngine(), [](GraphicsSettings& s) { s.Vsync = !s.Vsync; });
  Refresh();
}

void SettingsControls::OnQualityClick() {
  Click();
  ChangeGraphics(GetEngine(), [](GraphicsSettings& s) { s.Preset = GraphicsSettings::Next(s.Preset); });
  // The preset appears only in a label, so the sliders and check marks need no update.
  ShowLabels();
}

void SettingsControls::OnFrameCapClick() {
  Click();
  ChangeGraphics(GetEngine(), [](GraphicsSettings& s) { s.FrameCap = GraphicsSettings::NextFrameCap(s.FrameCap); });
  ShowLabels();
}

bool SettingsControls::CloseBindingsPage() {
  engine::GameObject* page = bindingsPage.Get();
  // The result tells a caller whether the back key was used up here; a missing page counts as
  // closed.
  if (!page || !page->ActiveSelf()) return false;
  page->SetActive(false);
  return true;
}

}  // namespace Warden
