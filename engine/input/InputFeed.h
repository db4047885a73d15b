#pragma once
// The write side of the input devices: the window driver, tests and the autoplay bot report
// what happened here, and the input service applies it, in order, when the next frame begins.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputFeed {
 public:
  /// One reported happening; fields that do not apply to its kind are left at their defaults.
  struct Event {
    enum class Kind {
      KeyDown,
      KeyUp,
      MouseButton,
      MouseMove,
      MouseMoveTo,
      MouseMotion,
      Scroll,
      FingerDown,
      FingerMove,
      FingerUp,
      FingerCancel,
      Text,
      ReleaseAll,
      PadConnected,
      PadDisconnected,
      PadButton,
      PadAxis
    };
    Kind Type = Kind::KeyDown;
    KeyCode Key = KeyCode::None;
    /// Mouse button index (MouseButton), finger id (Finger*), GamepadButton (PadButton) or
    /// GamepadAxis (PadAxis).
    int Id = 0;
    /// MouseButton, PadButton: pressed (true) or released. PadConnected: the pad can rumble.
    bool Down = false;
    /// Pixels, y up from the bottom-left corner: a position (MouseMotion, MouseMoveTo, Finger*)
    /// or the wheel steps (Scroll, y up = away from the user).
    Vector2 Point{0};
    /// MouseMove, MouseMotion: pixels moved, y up.
    Vector2 Delta{0};
    /// PadAxis: the axis value (sticks −1..1, y up; triggers 0..1).
    float Value = 0;
    /// Text: UTF-8 characters typed. PadConnected: the pad's name.
    std::string Text{};
  };

  /// A key went down; repeats while it is already down are ignored.
  void KeyDown(KeyCode key);
  /// A key came up; a key that is not down is ignored.
  void KeyUp(KeyCode key);
  /// Mouse button 0 (left), 1 (right) or 2 (middle) went down or up.
  void MouseButton(int button, bool down);
  /// The mouse moved by `delta` pixels (y up); the pointer position follows.
  void MouseMove(Vector2 delta);
  /// The pointer is now at `position` (pixels, y up from the bottom-left); the delta is the distance moved.
  void MouseMoveTo(Vector2 position);
  /// The driver knows both: the pointer is at `position` and the mouse moved by `delta`
  /// (they differ while the cursor is locked).
  void MouseMotion(Vector2 position, Vector2 delta);
  /// The wheel turned by `steps` (y up = away from the user, x right).
  void Scroll(Vector2 steps);
  /// Finger `id` touched down at `position` (pixels, y up from the bottom-left).
  void FingerDown(int id, Vector2 position);
  /// Finger `id` is now at `position`.
  void FingerMove(int id, Vector2 position);
  /// Finger `id` lifted at `position`.
  void FingerUp(int id, Vector2 position);
  /// The system took finger `id` away (e.g. a gesture of the OS).
  void FingerCancel(int id);
  /// Characters typed (UTF-8), after the keyboard layout applied.
  void TextInput(std::string_view utf8);
  /// Everything held is let go (keys, buttons, fingers cancelled, pad buttons and axes): the
  /// window lost focus.
  void ReleaseAll();
  /// A game controller is in use from now on; `canRumble` when it has motors.
  void PadConnected(std::string_view name, bool canRumble);
  /// The game controller in use went away; its buttons come up and its axes rest.
  void PadDisconnected();
  /// A pad button went down or up.
  void PadButton(GamepadButton button, bool down);
  /// A pad axis now reads `value` (sticks −1..1 with y up, triggers 0..1).
  void PadAxis(GamepadAxis axis, float value);

  /// Input service use: the events reported since the last call, oldest first.
  std::vector<Event> Take();
  /// Whether nothing is waiting.
  bool Empty() const { return _events.empty(); }

 private:
  std::vector<Event> _events;
};

}  // namespace engine
