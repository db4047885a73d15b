/*
 * Appends one tagged event per report to a single queue, so keys, mouse, fingers and pad keep the
 * order they were reported in relative to each other. Nothing is filtered, merged or range-checked
 * here; a repeated key or an odd button number is queued as given. Take empties the queue in one
 * go.
 */
#include "engine/input/InputFeed.h"

#include <utility>

namespace engine {

using Kind = InputFeed::Event::Kind;

void InputFeed::KeyDown(KeyCode key) { _events.push_back({.Type = Kind::KeyDown, .Key = key}); }

void InputFeed::KeyUp(KeyCode key) { _events.push_back({.Type = Kind::KeyUp, .Key = key}); }

void InputFeed::MouseButton(int button, bool down) {
  _events.push_back({.Type = Kind::MouseButton, .Id = button, .Down = down});
}

// Only Delta is set; Point stays at zero and is no position, so a reader must go by Type before
// using either field.
void InputFeed::MouseMove(Vector2 delta) { _events.push_back({.Type = Kind::MouseMove, .Delta = delta}); }

void InputFeed::MouseMoveTo(Vector2 position) { _events.push_back({.Type = Kind::MouseMoveTo, .Point = position}); }

void InputFeed::MouseMotion(Vector2 position, Vector2 delta) {
  _events.push_back({.Type = Kind::MouseMotion, .Point = position, .Delta = delta});
}

// The wheel steps travel in Point, not in Delta.
void InputFeed::Scroll(Vector2 steps) { _events.push_back({.Type = Kind::Scroll, .Point = steps}); }

void InputFeed::FingerDown(int id, Vector2 position) {
  _events.push_back({.Type = Kind::FingerDown, .Id = id, .Point = position});
}

void InputFeed::FingerMove(int id, Vector2 position) {
  _events.push_back({.Type = Kind::FingerMove, .Id = id, .Point = position});
}

void InputFeed::FingerUp(int id, Vector2 position) {
  _events.push_back({.Type = Kind::FingerUp, .Id = id, .Point = position});
}

void InputFeed::FingerCancel(int id) { _events.push_back({.Type = Kind::FingerCancel, .Id = id}); }

// Copies the characters, since the caller's view may be gone by the time the event is taken.
void InputFeed::TextInput(std::string_view utf8) { _events.push_back({.Type = Kind::Text, .Text = std::string(utf8)}); }

void InputFeed::ReleaseAll() { _events.push_back({.Type = Kind::ReleaseAll}); }

void InputFeed::PadConnected(std::string_view name, bool canRumble) {
  // Down carries the rumble ability here, not a press.
  _events.push_back({.Type = Kind::PadConnected, .Down = canRumble, .Text = std::string(name)});
}

void InputFeed::PadDisconnected() { _events.push_back({.Type = Kind::PadDisconnected}); }

void InputFeed::PadButton(GamepadButton button, bool down) {
  _events.push_back({.Type = Kind::PadButton, .Id = static_cast<int>(button), .Down = down});
}

void InputFeed::PadAxis(GamepadAxis axis, float value) {
  _events.push_back({.Type = Kind::PadAxis, .Id = static_cast<int>(axis), .Value = value});
}

// The exchange leaves an empty vector behind, so each event is handed out once and later reports
// start a new batch.
std::vector<InputFeed::Event> InputFeed::Take() { return std::exchange(_events, {}); }

}  // namespace engine
