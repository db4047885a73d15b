/*
 * Translates one frame of latched input into event system calls. Fingers go first, then the mouse,
 * then text, so a press that focuses a field comes before the characters typed in the same frame.
 * The mouse button and position are remembered between frames to pair each up with a reported
 * down.
 */
#include "engine/ui/PointerInputRouter.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

PointerInputRouter::PointerInputRouter(Engine& engine)
    : _input(engine.GetService<Input>()), _events(engine.GetService<EventSystem>()) {}

void PointerInputRouter::OnPhase(FramePhase phase) {
  if (phase != FramePhase::BeginFrame) return;
  RouteFingers();
  RouteMouse();
  RouteText();
}

void PointerInputRouter::RouteFingers() {
  for (const Touch& t : _input.Touches()) switch (t.Phase) {
      case TouchPhase::Began:
        _events.PointerDown(t.FingerId, t.Position);
        break;
      case TouchPhase::Moved:
        _events.PointerMove(t.FingerId, t.Position);
        break;
      case TouchPhase::Ended:
        _events.PointerUp(t.FingerId, t.Position);
        break;
      case TouchPhase::Canceled:
        _events.PointerCancel(t.FingerId);
        break;
      // A resting finger reports nothing, so its hover is not tested again here.
      case TouchPhase::Stationary:
        break;
    }
}

void PointerInputRouter::RouteMouse() {
  // A locked cursor steers the camera, and a mouse acting as a finger is already routed.
  bool usable = !_input.MouseActsAsFinger() && _input.CursorLockState() == CursorLockMode::None;
  Vector2 p = _input.MousePosition();
  if (!usable) {
    // Ends a press begun while the mouse was usable, at its last routed position; otherwise the
    // pointer would stay down.
    if (_mouseDown) _events.PointerUp(EventSystem::MouseId, _mousePosition);
    _mouseDown = false;
    return;
  }
  // Until the mouse first moves its place is unknown, so it hovers nothing.
  if (p != _mousePosition)
    _events.PointerMove(EventSystem::MouseId, p);
  else
    _events.RefreshHover(EventSystem::MouseId);
  _mousePosition = p;
  // Follows the move, so the press lands on an up-to-date position. Down and up within one frame
  // are both sent, in that order.
  if (_input.GetMouseButtonDown(0) && !_mouseDown) {
    _events.PointerDown(EventSystem::MouseId, p);
    _mouseDown = true;
  }
  if (_input.GetMouseButtonUp(0) && _mouseDown) {
    _events.PointerUp(EventSystem::MouseId, p);
    _mouseDown = false;
  }
}

void PointerInputRouter::RouteText() {
  // Characters go before keys: "ab" with Backspace in one frame leaves "a", and Return ends the
  // edit after they are added.
  if (!_input.InputString().empty()) _events.TextInput(_input.InputString());
  if (_input.GetKeyDown(KeyCode::Backspace)) _events.KeyDown(EditKey::Backspace);
  if (_input.GetKeyDown(KeyCode::Return)) _events.KeyDown(EditKey::Return);
  if (_input.GetKeyDown(KeyCode::Escape)) _events.KeyDown(EditKey::Escape);
}

}  // namespace engine
