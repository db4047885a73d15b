#pragma once
// The title screen. A returning player passes straight through to the screen the last mission
// asked for; on the first run it opens every map, plays the intro behind itself and waits for
// Play, or 50 s, before the main menu.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/CanvasElement.h"

namespace Warden {

class LandingScreen : public Corvid::CanvasElement {
 public:
  /// Set in the process that went through the first launch; the city hint panel clears it.
  static inline bool isFirstTimeTutCheck = false;

  /// Seconds of scaled time before the first run starts by itself.
  static constexpr float AutoStartSeconds = 50;

  /// The landing screen's animation ("LandingOutAnim").
  engine::Ref<engine::Animator> animator;
  /// The intro cut scene behind the landing screen.
  engine::Ref<engine::GameObject> cutsceneHolder;
  /// The menu's top bar, hidden during the intro.
  engine::Ref<engine::GameObject> topBarHolder;

  /// Shows on SceneLoaded and RequestLandingScreen.
  void Subscribe() override;
  /// Routes a returning player, or starts the first-run intro.
  void OnStartShowing() override;
  /// The Play control: leaves for the main menu after 1.5 s.
  void OnPlay();
  /// Waits AutoStartSeconds of scaled time, then plays.
  engine::Routine StartFromMenu();

 private:
  void RouteReturningPlayer();
  void StartFirstRun();

  engine::RoutineHandle _autoStart;
};

}  // namespace Warden
