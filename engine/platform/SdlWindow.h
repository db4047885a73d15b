#pragma once
// An SDL2 window with an OpenGL 3.3 core context, current on the calling thread while it lives.
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Display.h"

namespace engine {

struct WindowSettings {
  /// Shown in the title bar.
  std::string Title = "Warden";
  /// Window size in screen pixels; 0 picks the largest 16:9 size that fits the desktop
  /// (WindowFit). A size larger than the usable desktop is brought within it.
  int Width = 1280;
  int Height = 720;
  /// Where the window's top-left corner goes, screen pixels; centred when absent or off every display.
  std::optional<int> X, Y;
  /// Opens filling the screen; leaving it comes back to the size above.
  bool Fullscreen = false;
  /// Hidden windows still render (tests, screenshots under Xvfb).
  bool Hidden = false;
  /// Whether the user may resize it (the renderer follows).
  bool Resizable = true;
  /// Wait for the display's refresh on each swap.
  bool Vsync = true;
};

class SdlWindow {
 public:
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  /// Opens the window, or returns null and sets `error` to the one-line reason (no display, no GL 3.3).
  static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings, std::string& error);

  /// Size of the GL drawable in pixels (can differ from the window size on high-density screens).
  int DrawableWidth() const;
  int DrawableHeight() const;
  /// Window size in screen pixels.
  int WindowWidth() const;
  int WindowHeight() const;
  /// Fills the screen, or comes back to the windowed place and size it had before.
  void SetFullscreen(bool fullscreen);
  bool IsFullscreen() const;
  /// The windowed place and size: the current one while windowed, the one to come back to while fullscreen.
  WindowPlacement Windowed() const;
  void SetVsync(bool vsync);
  void Swap();

 private:
  SdlWindow() = default;
  void* _window = nullptr;   // SDL_Window*
  void* _context = nullptr;  // SDL_GLContext
  WindowPlacement _restore;  // where leaving fullscreen goes back to
  bool _fullscreen = false;
};

}  // namespace engine
