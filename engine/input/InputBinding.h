#pragma once
// One key or one mouse button that an action is bound to.
#include "engine/input/KeyCode.h"

namespace engine {

struct InputBinding {
  /// No key and no button: never held.
  InputBinding() = default;
  /// A keyboard key (implicit, so key settings read as before).
  InputBinding(KeyCode key) : Key(key) {}  // NOLINT(google-explicit-constructor)
  /// Mouse button 0 (left), 1 (right) or 2 (middle).
  static InputBinding Mouse(int button) {
    InputBinding b;
    b.MouseButton = button;
    return b;
  }

  KeyCode Key = KeyCode::None;
  /// −1 for a key binding.
  int MouseButton = -1;

  bool IsMouse() const { return MouseButton >= 0; }
  bool IsNone() const { return !IsMouse() && Key == KeyCode::None; }
  bool operator==(const InputBinding&) const = default;
};

}  // namespace engine
