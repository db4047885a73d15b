#pragma once
// The pause panel: resume, replay, home, the automatic-fire switch and the touch sensitivities.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "game/mission/MissionPanel.h"

namespace Warden {

class Pause : public MissionPanel {
 public:
  /// The tick shown while automatic fire is on.
  engine::Ref<engine::GameObject> checkImg;
  /// Touch look sensitivity, and the same while aiming.
  engine::Ref<engine::Slider> touchpadSensitivitySlider;
  engine::Ref<engine::Slider> touchpadAimingSensitivitySlider;

  /// Shows the saved automatic-fire state and sensitivities.
  void OnStartShowing() override;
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
};

}  // namespace Warden
