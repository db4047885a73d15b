#pragma once
// The back key (Escape, or B on a pad) in the menu scene: closes the panel on top and goes back one screen; on
// the first screen (landing or main menu) it asks whether to quit. Where there is nothing to ask with (a scene
// without the menu, such as the model lineups) it quits.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Warden {

class QuitConfirmation;

class MenuBackKey : public engine::Behaviour {
 public:
  /// A screen the key can leave: while `panel` is active, the key runs `back`.
  struct Step {
    engine::Ref<engine::GameObject> panel;
    std::function<void()> back;
  };
  /// Screens in order from the top one down; the first active one is left.
  std::vector<Step> steps;
  /// Asked when no step's panel is showing; without one the key quits.
  engine::Ref<QuitConfirmation> quit;

  /// On the key (not while it is taken for a key binding): answers the open question with "stay", else leaves the top
  /// screen, else asks (or quits, with no question to ask).
  void Update() override;
  /// What the key does now, as if it were pressed.
  void Back();
};

}  // namespace Warden
