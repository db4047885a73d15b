#pragma once
// Frees the platform cursor while a mission panel waits for a click: the desktop scheme keeps
// it locked and hidden during play, and a locked cursor reaches no button.
#include <optional>

#include "engine/input/Input.h"

namespace Warden {

class CursorRelease {
 public:
  /// Frees and shows the cursor, remembering how it was; holding again keeps the first state.
  void Hold(engine::Input& input);
  /// Gives back the state Hold found; nothing when not holding.
  void Restore(engine::Input& input);
  /// Frees and shows the cursor for good (a panel that leads out of the scene).
  static void Free(engine::Input& input);

 private:
  struct State {
    engine::CursorLockMode lock;
    bool visible;
  };
  std::optional<State> _found;
};

}  // namespace Warden
