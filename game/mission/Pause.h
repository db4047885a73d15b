#pragma once
// The pause panel: resume, replay, home, the automatic-fire switch, the touch sensitivities and
// the settings sheet over it, which closes with the panel.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "game/mission/MissionPanel.h"

namespace Warden {

class SettingsControls;

class Pause : public MissionPanel {
 public:
  /// The tick shown while automatic fire is on.
  engine::Ref<engine::GameObject> checkImg;
  /// Touch look sensitivity, and the same while aiming.
  engine::Ref<engine::Slider> touchpadSensitivitySlider;
  engine::Ref<engine::Slider> touchpadAimingSensitivitySlider;
  /// The settings sheet opened over the card (its object is the sheet).
  engine::Ref<SettingsControls> settings;

  /// Shows the saved automatic-fire state and sensitivities, with the settings sheet closed.
  void OnStartShowing() override;
  /// A resumed game leaves no sheet behind to show at the next pause.
  void OnStartHiding() override;
  /// What the back key does over the panel: closes the key bindings page, else the settings
  /// sheet. False when neither was open (the key then resumes).
  bool Back();
  /// Click; raises GameResumeRequested.
  void OnResume();
  /// Click; raises GameReplayRequested.
  void OnReplay();
  /// Click; raises GameLoadHomeSceneRequested.
  void OnLoadHome();
  /// Click; flips automatic fire, shows it on the tick and saves it.
  void OnAutoshootValueChanged();
  /// Saves the touch look sensitivity.
  void OnTouchpadSensitivityChanged(float value);
  /// Saves the touch look sensitivity while aiming.
  void OnTouchpadAimingSensitivityChanged(float value);

 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;

 private:
  void ApplyAutoShoot(bool on);
  void CloseSettings();
};

}  // namespace Warden
