#pragma once
// What the game asks of the window and what the window is: fullscreen or windowed, vsync, and
// the windowed placement to come back to. The window driver applies a request at the next frame
// and keeps the placement current; without a window (headless) the requests are only kept.
#include "engine/core/Service.h"

namespace engine {

class Engine;

/// A window's place and size in screen pixels while it is not fullscreen.
struct WindowPlacement {
  int X = 0, Y = 0;
  int Width = 0, Height = 0;
  bool operator==(const WindowPlacement&) const = default;
};

class Display : public Service {
 public:
  explicit Display(Engine&) {}

  /// Whether the picture fills the screen (false by default).
  bool Fullscreen() const { return _fullscreen; }
  void SetFullscreen(bool fullscreen) { _fullscreen = fullscreen; }
  /// Whether each frame waits for the screen's refresh (true by default).
  bool Vsync() const { return _vsync; }
  void SetVsync(bool vsync) { _vsync = vsync; }
  /// The windowed placement, as last seen by the driver (all 0 before a window opened).
  const WindowPlacement& Windowed() const { return _windowed; }
  /// Driver use: the window now stands at `placement` while windowed.
  void SetWindowed(const WindowPlacement& placement) { _windowed = placement; }

 private:
  bool _fullscreen = false;
  bool _vsync = true;
  WindowPlacement _windowed;
};

}  // namespace engine
