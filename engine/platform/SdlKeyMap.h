#pragma once
// SDL scancodes (key positions) to the engine's key codes and back, and the layout's key names.
#include <string>

#include "engine/input/KeyCode.h"

namespace engine {

class SdlKeyMap {
 public:
  /// The key of an SDL_Scancode value; KeyCode::None for keys the game does not know.
  static KeyCode FromScancode(int scancode);
  /// The SDL_Scancode of `key` (the USB HID usage of the key's position); 0 for None and Count.
  static int ToScancode(KeyCode key);
  /// What the keyboard layout in use prints on `key` ("Z" for the W position on AZERTY); empty if unnamed.
  static std::string LayoutLabel(KeyCode key);
};

}  // namespace engine
