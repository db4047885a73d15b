#pragma once
// A movement axis driven by keys: pulled toward −1 or 1 while its keys are held and back to 0
// when let go, at rates in units per second, as desktop players expect of WASD.
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

class InputAxis {
 public:
  /// `negative` / `positive`: keys that push toward −1 / +1 (any of them).
  InputAxis(std::vector<KeyCode> negative, std::vector<KeyCode> positive);

  /// Units per second back toward 0 when no key is held (default 3).
  float Gravity = 3.0f;
  /// Units per second toward the held direction (default 3).
  float Sensitivity = 3.0f;
  /// Pressing the opposite direction jumps to 0 first instead of gliding through it.
  bool Snap = true;

  /// Reads the keys through `held` (true when a key is down) and advances `seconds` (unscaled).
  template <class Held>
  void Update(Held&& held, float seconds) {
    Step(AnyHeld(held, _negative), AnyHeld(held, _positive), seconds);
  }
  /// −1..1, smoothed.
  float Value() const { return _value; }
  /// −1, 0 or 1 from the keys held now (both directions cancel).
  float RawValue() const { return _raw; }
  /// Back to rest (0) at once.
  void Reset() { _value = _raw = 0; }

 private:
  template <class Held>
  static bool AnyHeld(Held& held, const std::vector<KeyCode>& keys) {
    for (KeyCode k : keys)
      if (held(k)) return true;
    return false;
  }
  void Step(bool negative, bool positive, float seconds);

  std::vector<KeyCode> _negative, _positive;
  float _value = 0, _raw = 0;
};

}  // namespace engine
