#pragma once
// Lives for the whole run and turns the platform's scene-loaded, focus and pause
// notifications into the events SceneLoaded, ApplicationPaused and ApplicationResumed.
#include "engine/core/Behaviour.h"

namespace Corvid {

class ApplicationManager : public engine::Behaviour {
 public:
  /// When true, going to the background sets the time scale to 0 and coming back sets it to 1.
  bool isNeedToChangeTimeScale = false;

  /// Survives scene loads and subscribes to the engine's notifications for as long as it lives.
  void Awake() override;

  /// Any scene loaded, in any mode: raises SceneLoaded.
  void OnSceneLoaded();
  /// Focus lost pauses, focus regained resumes.
  void OnApplicationFocus(bool focus);
  /// Sent to the background pauses, back in front resumes.
  void OnApplicationPause(bool pause);

 private:
  void Paused();
  void Resumed();
};

}  // namespace Corvid
