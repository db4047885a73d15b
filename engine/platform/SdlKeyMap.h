#pragma once
// SDL scancodes to the engine's key codes.
#include "engine/input/KeyCode.h"

namespace engine {

class SdlKeyMap {
 public:
  /// The key of an SDL_Scancode value; KeyCode::None for keys the game does not know.
  static KeyCode FromScancode(int scancode);
};

}  // namespace engine
