#pragma once
// Keyboard, mouse, cursor, fingers and the named axes, latched once per frame.
//
// Everything reported through Feed() between two frames becomes visible together when the next
// frame begins (FramePhase::BeginFrame) and stays the same for the whole frame. "Down" and "up"
// are true only in the frame they happened; a key pressed and released between two frames reads
// down and up in that one frame and not held. One game controller at a time is in use; without
// one its buttons read up and its axes 0.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputFeed.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Engine;

/// Whether the cursor is confined to the window and reports motion only (relative mouse).
enum class CursorLockMode { None, Locked };

class Input : public Service {
 public:
  /// Mouse buttons known: 0 left, 1 right, 2 middle.
  static constexpr int MouseButtonCount = 3;
  /// The finger id the mouse uses while it acts as a finger.
  static constexpr int MouseFingerId = 0;
  /// "Mouse X" / "Mouse Y" per pixel of motion.
  static constexpr float MouseAxisSensitivity = 0.1f;

  explicit Input(Engine& engine);
  /// At BeginFrame: applies everything fed since the last frame.
  void OnPhase(FramePhase phase) override;

  /// Where drivers, tests and bots report what the devices did.
  InputFeed& Feed() { return _feed; }

  /// Held in this frame.
  bool GetKey(KeyCode key) const;
  /// Went down in this frame.
  bool GetKeyDown(KeyCode key) const;
  /// Came up in this frame.
  bool GetKeyUp(KeyCode key) const;
  /// The same by key name ("space", "left shift"); an unknown name logs an error and reads false.
  bool GetKey(std::string_view name) const;
  bool GetKeyDown(std::string_view name) const;
  bool GetKeyUp(std::string_view name) const;
  /// Any key or mouse button is held.
  bool AnyKey() const;
  /// Any key or mouse button went down in this frame.
  bool AnyKeyDown() const;

  /// The key or mouse button of `binding` held, went down, came up in this frame; false for none.
  bool Get(const InputBinding& binding) const;
  bool GetDown(const InputBinding& binding) const;
  bool GetUp(const InputBinding& binding) const;
  /// The first key or mouse button that went down in this frame (keys first), or none.
  InputBinding FirstDown() const;

  /// The name of `key` on the keyboard layout in use ("Z" for KeyCode::W on a French layout).
  /// Without a window driver to ask, the key's own name in capitals.
  std::string KeyLabel(KeyCode key) const;
  /// Driver use: how the layout in use names a key.
  void SetKeyLabeler(std::function<std::string(KeyCode)> labeler) { _labeler = std::move(labeler); }

  /// Mouse button 0 (left), 1 (right), 2 (middle) held; others log an error and read false.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  /// Pointer position in pixels, y up from the bottom-left corner of the window.
  Vector2 MousePosition() const { return _mousePosition; }
  /// Pixels the mouse moved in this frame, y up.
  Vector2 MouseDelta() const { return _mouseDelta; }
  /// Wheel steps of this frame, y up = away from the user.
  Vector2 MouseScrollDelta() const { return _scrollDelta; }

  CursorLockMode CursorLockState() const { return _lockState; }
  /// The window driver reads this each frame to switch relative mouse mode.
  void SetCursorLockState(CursorLockMode mode) { _lockState = mode; }
  bool CursorVisible() const { return _cursorVisible; }
  void SetCursorVisible(bool visible) { _cursorVisible = visible; }

  /// Fingers of this frame, in the order they touched down.
  const std::vector<Touch>& Touches() const { return _touches; }
  int TouchCount() const { return static_cast<int>(_touches.size()); }
  /// The finger at `index` of Touches(); out of range logs an error and gives a resting dummy.
  const Touch& GetTouch(int index) const;
  /// With this on, the left mouse button and pointer also act as finger MouseFingerId (--touch);
  /// switching it off while that finger is down cancels it next frame.
  void SetMouseActsAsFinger(bool on);
  bool MouseActsAsFinger() const { return _mouseActsAsFinger; }

  /// Whether a game controller is in use.
  bool PadConnected() const { return _padConnected; }
  /// The controller's name ("" without one).
  const std::string& PadName() const { return _padName; }
  /// A pad button held, went down, came up in this frame.
  bool GetPadButton(GamepadButton button) const;
  bool GetPadButtonDown(GamepadButton button) const;
  bool GetPadButtonUp(GamepadButton button) const;
  /// A pad axis as the pad reports it, no dead zone (sticks −1..1 with y up, triggers 0..1).
  float GetPadAxis(GamepadAxis axis) const;
  /// The device the player touched last (a key, a mouse button or motion; a pad button, or a
  /// stick or trigger moved past a resting wobble). The keyboard and mouse until a pad is used;
  /// back to them when the pad goes away.
  InputDevice LastDevice() const { return _lastDevice; }
  /// Shakes the pad for `seconds`: `low` the heavy motor, `high` the light one, 0..1 each.
  /// Nothing without a pad that can rumble.
  void Rumble(float low, float high, float seconds);
  bool PadCanRumble() const { return _padConnected && _padCanRumble && _rumbler; }
  /// Driver use: how a rumble reaches the pad.
  void SetRumbler(std::function<void(float, float, float)> rumbler) { _rumbler = std::move(rumbler); }

  /// Characters typed in this frame (UTF-8).
  const std::string& InputString() const { return _text; }

  /// "Horizontal" / "Vertical": smoothed toward −1..1 from WASD and the arrows.
  /// "Mouse X" / "Mouse Y": this frame's mouse motion × MouseAxisSensitivity, y up.
  /// An unknown name logs an error and reads 0.
  float GetAxis(std::string_view name) const;
  /// As GetAxis, without smoothing: −1, 0 or 1 for the key axes.
  float GetAxisRaw(std::string_view name) const;
  /// The keys of "Horizontal" or "Vertical": `negative` push toward −1, `positive` toward 1.
  /// An unknown name logs an error.
  void SetAxisKeys(std::string_view name, std::vector<KeyCode> negative, std::vector<KeyCode> positive);

 private:
  struct KeyState {
    bool Held = false, Down = false, Up = false;
  };
  void Latch();
  void BeginTouchFrame();
  void Apply(const InputFeed::Event& e);
  void PressKey(KeyState& state, bool down);
  void SetMouseButton(int button, bool down);
  void MoveMouse(Vector2 position, Vector2 delta);
  void ApplyFinger(const InputFeed::Event& e);
  void MoveTouch(Touch& touch, Vector2 position);
  Touch* FindTouch(int id);
  void ReleaseEverything();
  void ApplyPad(const InputFeed::Event& e);
  void ReleasePad();
  const KeyState* PadButtonState(GamepadButton button) const;
  const KeyState* KeyByName(std::string_view name) const;
  const KeyState* MouseButtonState(int button) const;
  const InputAxis* KeyAxis(std::string_view name) const;
  bool MouseAxis(std::string_view name, float& value) const;
  void ReportUnknown(std::string_view what, std::string_view name) const;

  Engine& _engine;
  InputFeed _feed;
  KeyState _keys[static_cast<int>(KeyCode::Count)];
  KeyState _buttons[MouseButtonCount];
  Vector2 _mousePosition{0}, _mouseDelta{0}, _scrollDelta{0};
  CursorLockMode _lockState = CursorLockMode::None;
  bool _cursorVisible = true;
  std::vector<Touch> _touches;
  std::vector<InputFeed::Event> _carried;  // finger ends held back so every touch shows Began
  bool _mouseActsAsFinger = false;
  std::string _text;
  KeyState _padButtons[static_cast<int>(GamepadButton::Count)];
  float _padAxes[static_cast<int>(GamepadAxis::Count)] = {};
  bool _padConnected = false, _padCanRumble = false;
  std::string _padName;
  InputDevice _lastDevice = InputDevice::KeyboardMouse;
  std::function<void(float, float, float)> _rumbler;
  InputAxis _horizontal, _vertical;
  std::function<std::string(KeyCode)> _labeler;
  mutable std::set<std::string, std::less<>> _reported;  // unknown names already logged
};

}  // namespace engine
