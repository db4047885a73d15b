/*
 * Turns queued device events into input state that stays steady for a frame. Once per frame Latch
 * clears the previous frame's edges and deltas, replays held-over finger events, then drains the
 * feed through Apply, which routes each event to the key, mouse, touch or pad code. Buttons of all
 * kinds share KeyState and change through PressKey, while the mouse can also drive a touch through
 * ApplyFinger. The getters read the latched state and change none of it, so callers in the same
 * frame agree as long as they ask after Latch has run.
 */
#include "engine/input/Input.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/KeyNames.h"

namespace engine {

using Kind = InputFeed::Event::Kind;

// Each axis takes its negative keys first and its positive keys second, so A and the left arrow
// pull Horizontal down while W and the up arrow push Vertical up.
Input::Input(Engine& engine)
    : _engine(engine),
      _horizontal({KeyCode::A, KeyCode::LeftArrow}, {KeyCode::D, KeyCode::RightArrow}),
      _vertical({KeyCode::S, KeyCode::DownArrow}, {KeyCode::W, KeyCode::UpArrow}) {}

// Other phases are ignored: a second Latch within a frame would wipe Down and Up edges before
// every reader had seen them.
void Input::OnPhase(FramePhase phase) {
  if (phase == FramePhase::BeginFrame) Latch();
}

// The order matters: last frame's edges go first, then events are applied, and the axes are
// updated last so they see this frame's keys. Held is left alone in the clearing, since it lasts
// until a release arrives.
void Input::Latch() {
  for (KeyState& k : _keys) k.Down = k.Up = false;
  for (KeyState& b : _buttons) b.Down = b.Up = false;
  for (KeyState& b : _padButtons) b.Down = b.Up = false;
  _mouseDelta = _scrollDelta = Vector2(0);
  _text.clear();
  BeginTouchFrame();

  // Held-over events go ahead of new ones to keep each finger's story in order. _carried has to be
  // empty before the replay, because ApplyFinger defers any event whose finger id is still found
  // there and would otherwise put these straight back.
  std::vector<InputFeed::Event> events = std::exchange(_carried, {});
  for (InputFeed::Event& e : _feed.Take()) events.push_back(std::move(e));
  for (const InputFeed::Event& e : events) Apply(e);

  // Unscaled: movement keys keep answering while the game is paused.
  float dt = _engine.GetTime().UnscaledDeltaTime();
  // Reads Held, not Down, so a key pressed and released within the same frame gives the axes
  // nothing.
  auto held = [this](KeyCode k) { return GetKey(k); };
  _horizontal.Update(held, dt);
  _vertical.Update(held, dt);
}

// Ages the touches by one frame. Ended and canceled ones were kept for a full frame so readers
// could see them, and go now; the rest fall back to Stationary with no delta until an event says
// otherwise. This is also what moves a touch on from Began, which lets a held-over lift complete.
void Input::BeginTouchFrame() {
  std::erase_if(_touches,
                [](const Touch& t) { return t.Phase == TouchPhase::Ended || t.Phase == TouchPhase::Canceled; });
  for (Touch& t : _touches) {
    t.Phase = TouchPhase::Stationary;
    t.DeltaPosition = Vector2(0);
  }
}

// Applies one event to the latched state. The device in use changes on presses and real movement
// but not on releases, so letting go of a key after picking up the pad doesn't flip the prompts
// back.
void Input::Apply(const InputFeed::Event& e) {
  switch (e.Type) {
    case Kind::KeyDown:
    case Kind::KeyUp: {
      auto i = static_cast<int>(e.Key);
      // Code 0 is refused along with out-of-range codes, since the value indexes _keys directly.
      if (i <= 0 || i >= static_cast<int>(KeyCode::Count)) {
        Log::Error("Input", fmt::format("key code {} is not a key", i));
        return;
      }
      PressKey(_keys[i], e.Type == Kind::KeyDown);
      if (e.Type == Kind::KeyDown) _lastDevice = InputDevice::KeyboardMouse;
      return;
    }
    case Kind::MouseButton:
      SetMouseButton(e.Id, e.Down);
      if (e.Down) _lastDevice = InputDevice::KeyboardMouse;
      return;
    case Kind::MouseMove:
      // Relative movement: the new position is worked out from the old one.
      MoveMouse(_mousePosition + e.Delta, e.Delta);
      return;
    case Kind::MouseMoveTo:
      // Absolute movement: the delta is derived from the old position before MoveMouse overwrites
      // it. Going from (100, 50) to (130, 40) adds (30, -10).
      MoveMouse(e.Point, e.Point - _mousePosition);
      return;
    case Kind::MouseMotion:
      // Position and delta both come from the event, so the delta can be non-zero even when the
      // position stands still.
      MoveMouse(e.Point, e.Delta);
      if (e.Delta != Vector2(0)) _lastDevice = InputDevice::KeyboardMouse;
      return;
    case Kind::Scroll:
      _scrollDelta += e.Point;
      return;
    case Kind::FingerDown:
    case Kind::FingerMove:
    case Kind::FingerUp:
    case Kind::FingerCancel:
      ApplyFinger(e);
      return;
    case Kind::Text:
      _text += e.Text;
      return;
    case Kind::ReleaseAll:
      ReleaseEverything();
      return;
    case Kind::PadConnected:
    case Kind::PadDisconnected:
    case Kind::PadButton:
    case Kind::PadAxis:
      ApplyPad(e);
      return;
  }
}

void Input::ApplyPad(const InputFeed::Event& e) {
  // A stick at rest wobbles a little; only a deliberate push makes the pad the device in use.
  constexpr float kDeliberate = 0.3f;
  switch (e.Type) {
    case Kind::PadConnected:
      // A second connect without a disconnect replaces the pad. Releasing first gives held buttons
      // their Up edge and keeps the old pad's axes from leaking into the new one.
      if (_padConnected) ReleasePad();
      _padConnected = true;
      // A connect event reuses two general fields: Down says whether the pad can rumble, and Text
      // holds its name.
      _padCanRumble = e.Down;
      _padName = e.Text;
      return;
    case Kind::PadDisconnected:
      ReleasePad();
      _padConnected = _padCanRumble = false;
      _padName.clear();
      _lastDevice = InputDevice::KeyboardMouse;
      return;
    case Kind::PadButton:
      if (!_padConnected || e.Id < 0 || e.Id >= static_cast<int>(GamepadButton::Count)) return;
      PressKey(_padButtons[e.Id], e.Down);
      if (e.Down) _lastDevice = InputDevice::Gamepad;
      return;
    case Kind::PadAxis:
      if (!_padConnected || e.Id < 0 || e.Id >= static_cast<int>(GamepadAxis::Count)) return;
      // Small values are stored as they come; the threshold below only decides the device in use.
      // A reading of 0.2 is visible through GetPadAxis but leaves the prompts alone.
      _padAxes[e.Id] = std::clamp(e.Value, -1.0f, 1.0f);
      if (std::abs(e.Value) > kDeliberate) _lastDevice = InputDevice::Gamepad;
      return;
    default:
      return;
  }
}

// Goes through PressKey so that buttons which were held report Up this frame. It leaves the
// connection flag and the name to the caller.
void Input::ReleasePad() {
  for (KeyState& b : _padButtons) PressKey(b, false);
  for (float& a : _padAxes) a = 0;
}

// The one place where Held changes, and edges are set only on a real change. They add up within a
// frame: a press and release between two latches leaves Down and Up both true with Held false, so
// a quick tap isn't lost.
void Input::PressKey(KeyState& state, bool down) {
  if (state.Held == down) return;  // key repeat, or a release we never saw pressed
  state.Held = down;
  (down ? state.Down : state.Up) = true;
}

void Input::SetMouseButton(int button, bool down) {
  if (button < 0 || button >= MouseButtonCount) {
    ReportUnknown("mouse button", std::to_string(button));
    return;
  }
  KeyState& state = _buttons[button];
  // Has to be taken before PressKey updates Held; a repeated press must not start the mouse's
  // finger again.
  bool changed = state.Held != down;
  PressKey(state, down);
  if (changed && button == 0 && _mouseActsAsFinger)
    ApplyFinger({.Type = down ? Kind::FingerDown : Kind::FingerUp, .Id = MouseFingerId, .Point = _mousePosition});
}

// Deltas add up over the frame while the position keeps the latest value. With the left button
// held, the same movement also drags the mouse's finger.
void Input::MoveMouse(Vector2 position, Vector2 delta) {
  _mousePosition = position;
  _mouseDelta += delta;
  if (_mouseActsAsFinger && _buttons[0].Held)
    ApplyFinger({.Type = Kind::FingerMove, .Id = MouseFingerId, .Point = position});
}

// Keeps at most one touch per finger id and lets it show only one beginning or end per frame; what
// doesn't fit waits in _carried. Two quick taps by one finger in a single frame play out as Began,
// Ended, Began, Ended over four frames.
void Input::ApplyFinger(const InputFeed::Event& e) {
  // A finger whose end waits for the next frame keeps the rest of its story in order behind it.
  bool waiting = std::any_of(_carried.begin(), _carried.end(), [&](const InputFeed::Event& c) { return c.Id == e.Id; });
  if (waiting) {
    _carried.push_back(e);
    return;
  }
  Touch* touch = FindTouch(e.Id);
  switch (e.Type) {
    case Kind::FingerDown:
      if (!touch) {
        _touches.push_back({.FingerId = e.Id, .Position = e.Point, .Phase = TouchPhase::Began});
      } else if (touch->Phase == TouchPhase::Ended || touch->Phase == TouchPhase::Canceled) {
        // The ended touch must stay visible this frame. By the replay in the next Latch it has
        // been erased, so this down starts a fresh touch.
        _carried.push_back(e);  // the same id again: one touch per id per frame
      } else {
        MoveTouch(*touch, e.Point);  // a down we already know of
      }
      return;
    case Kind::FingerMove:
      if (touch && touch->Phase != TouchPhase::Ended && touch->Phase != TouchPhase::Canceled)
        MoveTouch(*touch, e.Point);
      return;
    case Kind::FingerUp:
    case Kind::FingerCancel: {
      if (!touch || touch->Phase == TouchPhase::Ended || touch->Phase == TouchPhase::Canceled) {
        Log::Warning("Input", fmt::format("finger {} lifted without touching down", e.Id));
        return;
      }
      // A cancel brings no usable point, so the touch ends where it last was.
      Vector2 at = e.Type == Kind::FingerUp ? e.Point : touch->Position;
      if (touch->Phase == TouchPhase::Began) {
        // Down and up between two frames: show Began now and the end next frame, so
        // pointer handlers see both.
        touch->Position = at;
        _carried.push_back(e);
        return;
      }
      // Adds the last stretch up to the lift point, so the frame's deltas still sum to the full
      // path.
      touch->DeltaPosition += at - touch->Position;
      touch->Position = at;
      touch->Phase = e.Type == Kind::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled;
      return;
    }
    default:
      return;
  }
}

// A touch that began this frame keeps Began and takes the new position without a delta, so a move
// can't hide its start. Otherwise deltas accumulate: (10, 10) to (14, 10) to (14, 13) in one frame
// gives (4, 3). An unchanged position leaves the phase as it is.
void Input::MoveTouch(Touch& touch, Vector2 position) {
  if (touch.Phase == TouchPhase::Began) {
    touch.Position = position;
    return;
  }
  if (position == touch.Position) return;
  touch.DeltaPosition += position - touch.Position;
  touch.Position = position;
  touch.Phase = TouchPhase::Moved;
}

// The pointer leads into _touches and is good only until that vector next grows or shrinks.
Touch* Input::FindTouch(int id) {
  auto it = std::find_if(_touches.begin(), _touches.end(), [id](const Touch& t) { return t.FingerId == id; });
  return it == _touches.end() ? nullptr : &*it;
}

// Lets go of everything through the normal paths, so readers see Up edges and ended touches
// instead of state that silently vanishes. A touch that began this frame is still shown as Began,
// and its cancel waits for the next latch.
void Input::ReleaseEverything() {
  for (KeyState& k : _keys) PressKey(k, false);
  ReleasePad();
  for (int b = 0; b < MouseButtonCount; ++b) SetMouseButton(b, false);
  for (size_t i = 0; i < _touches.size(); ++i) {
    const Touch& t = _touches[i];
    if (t.Phase != TouchPhase::Ended && t.Phase != TouchPhase::Canceled)
      ApplyFinger({.Type = Kind::FingerCancel, .Id = t.FingerId});
  }
}

void Input::SetMouseActsAsFinger(bool on) {
  // Once the flag is off, mouse events no longer reach the finger, so a touch in progress would
  // never end without this cancel. It goes through the feed and takes effect when Latch applies
  // it.
  if (!on && _mouseActsAsFinger && _buttons[0].Held) _feed.FingerCancel(MouseFingerId);
  _mouseActsAsFinger = on;
}

bool Input::GetKey(KeyCode key) const {
  auto i = static_cast<int>(key);
  return i > 0 && i < static_cast<int>(KeyCode::Count) && _keys[i].Held;
}

bool Input::GetKeyDown(KeyCode key) const {
  auto i = static_cast<int>(key);
  return i > 0 && i < static_cast<int>(KeyCode::Count) && _keys[i].Down;
}

bool Input::GetKeyUp(KeyCode key) const {
  auto i = static_cast<int>(key);
  return i > 0 && i < static_cast<int>(KeyCode::Count) && _keys[i].Up;
}

// An unknown name is reported and gives null, which the by-name getters turn into false. The index
// isn't range-checked here, so KeyNames::Find must return only codes below KeyCode::Count.
const Input::KeyState* Input::KeyByName(std::string_view name) const {
  std::optional<KeyCode> key = KeyNames::Find(name);
  if (!key) {
    ReportUnknown("key name", name);
    return nullptr;
  }
  return &_keys[static_cast<int>(*key)];
}

bool Input::GetKey(std::string_view name) const {
  const KeyState* k = KeyByName(name);
  return k && k->Held;
}

bool Input::GetKeyDown(std::string_view name) const {
  const KeyState* k = KeyByName(name);
  return k && k->Down;
}

bool Input::GetKeyUp(std::string_view name) const {
  const KeyState* k = KeyByName(name);
  return k && k->Up;
}

// Counts keyboard keys and mouse buttons; pad buttons are left out, here and in AnyKeyDown.
bool Input::AnyKey() const {
  auto held = [](const KeyState& k) { return k.Held; };
  return std::any_of(std::begin(_keys), std::end(_keys), held) ||
         std::any_of(std::begin(_buttons), std::end(_buttons), held);
}

bool Input::AnyKeyDown() const {
  auto down = [](const KeyState& k) { return k.Down; };
  return std::any_of(std::begin(_keys), std::end(_keys), down) ||
         std::any_of(std::begin(_buttons), std::end(_buttons), down);
}

bool Input::Get(const InputBinding& binding) const {
  return binding.IsMouse() ? GetMouseButton(binding.MouseButton) : GetKey(binding.Key);
}

bool Input::GetDown(const InputBinding& binding) const {
  return binding.IsMouse() ? GetMouseButtonDown(binding.MouseButton) : GetKeyDown(binding.Key);
}

bool Input::GetUp(const InputBinding& binding) const {
  return binding.IsMouse() ? GetMouseButtonUp(binding.MouseButton) : GetKeyUp(binding.Key);
}

// With several presses in one frame the lowest key code wins, not the earliest press, and any key
// beats a mouse button. Returns a default binding when nothing went down.
InputBinding Input::FirstDown() const {
  for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i)
    if (_keys[i].Down) return static_cast<KeyCode>(i);
  for (int b = 0; b < MouseButtonCount; ++b)
    if (_buttons[b].Down) return InputBinding::Mouse(b);
  return {};
}

std::string Input::KeyLabel(KeyCode key) const {
  if (_labeler) {
    std::string label = _labeler(key);
    // An empty label means the labeler has no answer, so the key's own name is used in capitals.
    if (!label.empty()) return label;
  }
  std::string name(KeyNames::NameOf(key));
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// Replaces the whole axis, including any state it had built up, so it starts afresh with the new
// keys. Only the two key axes can be rebound; another name is reported and changes nothing.
void Input::SetAxisKeys(std::string_view name, std::vector<KeyCode> negative, std::vector<KeyCode> positive) {
  InputAxis* axis = name == "Horizontal" ? &_horizontal : name == "Vertical" ? &_vertical : nullptr;
  if (!axis) {
    ReportUnknown("axis", name);
    return;
  }
  *axis = InputAxis(std::move(negative), std::move(positive));
}

const Input::KeyState* Input::MouseButtonState(int button) const {
  if (button < 0 || button >= MouseButtonCount) {
    ReportUnknown("mouse button", std::to_string(button));
    return nullptr;
  }
  return &_buttons[button];
}

bool Input::GetMouseButton(int button) const {
  const KeyState* b = MouseButtonState(button);
  return b && b->Held;
}

bool Input::GetMouseButtonDown(int button) const {
  const KeyState* b = MouseButtonState(button);
  return b && b->Down;
}

bool Input::GetMouseButtonUp(int button) const {
  const KeyState* b = MouseButtonState(button);
  return b && b->Up;
}

// Unlike its mouse counterpart, an out-of-range button gives null without a report, and the
// getters then read false.
const Input::KeyState* Input::PadButtonState(GamepadButton button) const {
  auto i = static_cast<int>(button);
  return i >= 0 && i < static_cast<int>(GamepadButton::Count) ? &_padButtons[i] : nullptr;
}

bool Input::GetPadButton(GamepadButton button) const {
  const KeyState* b = PadButtonState(button);
  return b && b->Held;
}

bool Input::GetPadButtonDown(GamepadButton button) const {
  const KeyState* b = PadButtonState(button);
  return b && b->Down;
}

bool Input::GetPadButtonUp(GamepadButton button) const {
  const KeyState* b = PadButtonState(button);
  return b && b->Up;
}

float Input::GetPadAxis(GamepadAxis axis) const {
  auto i = static_cast<int>(axis);
  return i >= 0 && i < static_cast<int>(GamepadAxis::Count) ? _padAxes[i] : 0.0f;
}

// Strengths are clamped to 0..1, so 1.5 is passed on as 1. A zero or negative duration does
// nothing, as does a pad that can't rumble.
void Input::Rumble(float low, float high, float seconds) {
  if (!PadCanRumble() || seconds <= 0) return;
  _rumbler(std::clamp(low, 0.0f, 1.0f), std::clamp(high, 0.0f, 1.0f), seconds);
}

// A bad index logs an error and returns a shared resting touch with finger id -1, so the caller
// always has something to read. A good one refers into _touches, which the next Latch may
// rearrange, so don't keep the reference beyond the frame.
const Touch& Input::GetTouch(int index) const {
  static const Touch resting{.FingerId = -1, .Phase = TouchPhase::Stationary};
  if (index < 0 || index >= TouchCount()) {
    Log::Error("Input", fmt::format("touch index {} is out of range ({} touches)", index, TouchCount()));
    return resting;
  }
  return _touches[index];
}

const InputAxis* Input::KeyAxis(std::string_view name) const {
  if (name == "Horizontal") return &_horizontal;
  if (name == "Vertical") return &_vertical;
  return nullptr;
}

// Returns false and leaves value untouched for other names, which is how GetAxisRaw tells an
// unknown axis from a still mouse. The result is the whole frame's movement, so it shouldn't be
// multiplied by the frame time again.
bool Input::MouseAxis(std::string_view name, float& value) const {
  if (name == "Mouse X")
    value = _mouseDelta.x * MouseAxisSensitivity;
  else if (name == "Mouse Y")
    value = _mouseDelta.y * MouseAxisSensitivity;
  else
    return false;
  return true;
}

// Differs from GetAxisRaw only for the two key axes; mouse axes and unknown names take the same
// path in both.
float Input::GetAxis(std::string_view name) const {
  if (const InputAxis* axis = KeyAxis(name)) return axis->Value();
  return GetAxisRaw(name);
}

float Input::GetAxisRaw(std::string_view name) const {
  if (const InputAxis* axis = KeyAxis(name)) return axis->RawValue();
  float value = 0;
  if (!MouseAxis(name, value)) ReportUnknown("axis", name);
  return value;
}

void Input::ReportUnknown(std::string_view what, std::string_view name) const {
  // Once per name: these are asked every frame and one line says it all.
  std::string key = fmt::format("{} \"{}\"", what, name);
  // The key includes the kind as well as the name, so the same word asked for as an axis and as a
  // key name is logged once for each.
  if (_reported.insert(key).second) Log::Error("Input", fmt::format("unknown {}", key));
}

}  // namespace engine
