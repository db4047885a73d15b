#pragma once
// The settings a desktop player expects, shown the same way in the menu's settings panel and
// over the pause panel: volumes, mouse and pad look, invert Y, and the picture. Every change is
// stored at once and takes effect at once; Refresh puts the stored values on the controls.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Warden {

class SettingsControls : public engine::Behaviour {
 public:
  // Sliders: the master, effects and music volumes (0..1); mouse sensitivity in degrees per
  // count; the share of it kept while aiming; pad look in degrees per second.
  engine::Ref<engine::Slider> masterSlider, soundSlider, musicSlider;
  engine::Ref<engine::Slider> mouseSlider, aimFactorSlider, padSlider;
  // Check marks shown while the switch is on.
  engine::Ref<engine::GameObject> invertYCheck, fullscreenCheck, vsyncCheck;
  // Labels of the quality preset and the frame cap.
  engine::Ref<engine::Text> qualityText, frameCapText;
  /// The key bindings page that opens over the sheet.
  engine::Ref<engine::GameObject> bindingsPage;

  /// Shows the stored settings (and the window's mode as it is now) without changing them.
  void Refresh();

  void OnMasterVolumeChanged(float value);
  /// Through the sound manager's control when the scene has one (the effects source follows).
  void OnSoundVolumeChanged(float value);
  void OnMusicVolumeChanged(float value);
  void OnMouseSensitivityChanged(float value);
  void OnAimFactorChanged(float value);
  void OnPadSensitivityChanged(float value);
  void OnInvertYClick();
  void OnFullscreenClick();
  void OnVsyncClick();
  /// Steps to the next quality preset.
  void OnQualityClick();
  /// Steps to the next frame cap.
  void OnFrameCapClick();

  /// Closes the key bindings page if it is open (a wait for a key is given up); false when it was not.
  bool CloseBindingsPage();

  /// Puts the stored values on the controls before the first showing.
  void Start() override;

 private:
  void ShowLabels();
};

}  // namespace Warden
