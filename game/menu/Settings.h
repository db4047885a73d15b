#pragma once
// The settings panel over the main menu: the auto-shoot switch, the two touch sensitivities and
// the desktop player's settings sheet.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "game/core/CanvasElement.h"
#include "game/menu/SettingsControls.h"

namespace Warden {

class Settings : public Corvid::CanvasElement {
 public:
  /// The auto-shoot check mark, shown while auto-shoot is on.
  engine::Ref<engine::GameObject> checkImg;
  engine::Ref<engine::Slider> touchpadSensitivitySlider;
  engine::Ref<engine::Slider> touchpadAimingSensitivitySlider;
  /// Volumes, look, invert Y and the picture; refreshed at each showing.
  engine::Ref<SettingsControls> controls;
  /// The panel's animation ("SettingPanelAnimOut").
  engine::Ref<engine::Animator> animator;

  /// Shows on RequestMenuSettings.
  void Subscribe() override;
  /// Puts the stored settings on the controls.
  void OnStartShowing() override;

  /// Flips auto-shoot and stores it.
  void OnAutoshootValueChanged();
  /// Stores the look slider's value as "TouchS".
  void OnTouchpadSensitivityChanged();
  /// Stores the aiming slider's value as "TouchAS".
  void OnTouchpadAimingSensitivityChanged();
  /// Closes the panel after 0.7 s.
  void OnBack();
  /// The back key: closes the key bindings page when it is open, else the panel.
  void OnBackKey();
};

}  // namespace Warden
