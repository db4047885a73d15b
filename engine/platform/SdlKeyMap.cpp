/*
 * Turns SDL key positions into engine key codes through one table written as code, and answers the
 * other two questions from it. The reverse lookup has no table of its own: it tries scancodes
 * against the forward mapping until one gives the wanted key. The layout's label starts from that
 * reverse lookup, then asks SDL what the position means in the current layout. A mapping is
 * therefore added in one place.
 */
#include "engine/platform/SdlKeyMap.h"

#include <SDL_keyboard.h>
#include <SDL_scancode.h>

namespace engine {

// Consecutive runs are mapped by arithmetic, the rest by the switch. The arithmetic needs the
// KeyCode letters, digits, function keys and keypad digits to stay consecutive and in SDL's order;
// a value inserted into a run would shift the keys after it.
KeyCode SdlKeyMap::FromScancode(int scancode) {
  const auto offset = [](KeyCode first, int n) { return static_cast<KeyCode>(static_cast<int>(first) + n); };
  // SDL_SCANCODE_C lies 2 past SDL_SCANCODE_A, so it gives KeyCode::A + 2.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return offset(KeyCode::A, scancode - SDL_SCANCODE_A);
  // SDL puts 0 after 9; our codes start at 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return offset(KeyCode::Alpha1, scancode - SDL_SCANCODE_1);
  // F13 and above match no range or case and come out as None.
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return offset(KeyCode::F1, scancode - SDL_SCANCODE_F1);
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
    return offset(KeyCode::Keypad1, scancode - SDL_SCANCODE_KP_1);
  switch (scancode) {
    case SDL_SCANCODE_0:
      return KeyCode::Alpha0;
    case SDL_SCANCODE_KP_0:
      return KeyCode::Keypad0;
    case SDL_SCANCODE_SPACE:
      return KeyCode::Space;
    case SDL_SCANCODE_RETURN:
      return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE:
      return KeyCode::Escape;
    case SDL_SCANCODE_TAB:
      return KeyCode::Tab;
    case SDL_SCANCODE_BACKSPACE:
      return KeyCode::Backspace;
    case SDL_SCANCODE_DELETE:
      return KeyCode::Delete;
    case SDL_SCANCODE_INSERT:
      return KeyCode::Insert;
    case SDL_SCANCODE_HOME:
      return KeyCode::Home;
    case SDL_SCANCODE_END:
      return KeyCode::End;
    case SDL_SCANCODE_PAGEUP:
      return KeyCode::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
      return KeyCode::PageDown;
    case SDL_SCANCODE_UP:
      return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN:
      return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT:
      return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT:
      return KeyCode::RightArrow;
    case SDL_SCANCODE_LSHIFT:
      return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL:
      return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL:
      return KeyCode::RightControl;
    case SDL_SCANCODE_LALT:
      return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT:
      return KeyCode::RightAlt;
    case SDL_SCANCODE_CAPSLOCK:
      return KeyCode::CapsLock;
    case SDL_SCANCODE_MINUS:
      return KeyCode::Minus;
    case SDL_SCANCODE_EQUALS:
      return KeyCode::Equals;
    case SDL_SCANCODE_LEFTBRACKET:
      return KeyCode::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET:
      return KeyCode::RightBracket;
    case SDL_SCANCODE_BACKSLASH:
      return KeyCode::Backslash;
    case SDL_SCANCODE_SEMICOLON:
      return KeyCode::Semicolon;
    case SDL_SCANCODE_APOSTROPHE:
      return KeyCode::Quote;
    case SDL_SCANCODE_GRAVE:
      return KeyCode::BackQuote;
    case SDL_SCANCODE_COMMA:
      return KeyCode::Comma;
    case SDL_SCANCODE_PERIOD:
      return KeyCode::Period;
    case SDL_SCANCODE_SLASH:
      return KeyCode::Slash;
    case SDL_SCANCODE_KP_PERIOD:
      return KeyCode::KeypadPeriod;
    case SDL_SCANCODE_KP_DIVIDE:
      return KeyCode::KeypadDivide;
    case SDL_SCANCODE_KP_MULTIPLY:
      return KeyCode::KeypadMultiply;
    case SDL_SCANCODE_KP_MINUS:
      return KeyCode::KeypadMinus;
    case SDL_SCANCODE_KP_PLUS:
      return KeyCode::KeypadPlus;
    case SDL_SCANCODE_KP_ENTER:
      return KeyCode::KeypadEnter;
    // Unknown and out-of-range scancodes end here too, so callers need not check the value first.
    default:
      return KeyCode::None;
  }
}

int SdlKeyMap::ToScancode(KeyCode key) {
  // Without this, None would match the first unmapped scancode, 1, and look like a real key.
  if (key == KeyCode::None || key == KeyCode::Count) return 0;
  // Starts at 1 because 0 is SDL's unknown scancode. If two scancodes ever gave the same key, the
  // lower would win.
  for (int scancode = 1; scancode < SDL_NUM_SCANCODES; ++scancode)
    if (FromScancode(scancode) == key) return scancode;
  return 0;
}

std::string SdlKeyMap::LayoutLabel(KeyCode key) {
  const int scancode = ToScancode(key);
  if (scancode == 0) return {};
  const char* name = SDL_GetKeyName(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode)));
  // Copied into a string at once, since the name belongs to SDL.
  return name ? name : "";
}

}  // namespace engine
