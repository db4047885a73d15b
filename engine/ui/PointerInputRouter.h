#pragma once
// Feeds the UI event system from the input service once per frame, right after input latches:
// every finger as its own pointer, the mouse (left button) as EventSystem::MouseId unless it
// is acting as a finger or the cursor is locked, typed text and the editing keys.
// The first canvas creates it; engine.GetService<PointerInputRouter>() does so explicitly.
#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {

class Engine;
class EventSystem;
class Input;

class PointerInputRouter : public Service {
 public:
  /// Creates the input service first if needed, so input latches before this runs.
  explicit PointerInputRouter(Engine& engine);
  /// At BeginFrame: reports this frame's fingers, mouse, text and keys to the event system.
  void OnPhase(FramePhase phase) override;

 private:
  void RouteFingers();
  void RouteMouse();
  void RouteText();

  Input& _input;
  EventSystem& _events;
  bool _mouseDown = false;
  Vector2 _mousePosition{0};
};

}  // namespace engine
