#pragma once
// Ends the intro: opens the main menu through the landing screen when enabled, and once more
// 55 s of game time later, whatever screen is open by then.
#include "engine/core/Routine.h"
#include "game/core/Base.h"

namespace Warden {

class GoToMenu : public Corvid::Base {
 public:
  /// Calls the landing screen's OnPlay at once.
  void OnEnable() override;
  /// Starts the 55 s wait before the second OnPlay.
  void Start() override;

 private:
  engine::Routine PlayAgain();
  void Play();
};

}  // namespace Warden
