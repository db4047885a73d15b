#pragma once
// An SDL2 window with an OpenGL 3.3 core context, or an OpenGL ES 3.0 one as on a phone, current on
// the calling thread while it lives.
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
  /// An OpenGL ES 3.0 context (or newer) in place of desktop GL 3.3, as a phone has; the
  /// environment setting WARDEN_GLES=1 asks for one as well.
  bool Gles = false;
};

class SdlWindow {
 public:
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  /// Opens the window, or returns null and sets `error` to the one-line reason (no display, no GL 3.3
  /// or ES 3.0).
  static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings, std::string& error);
  /// Whether WARDEN_GLES in the environment asks for OpenGL ES (set and not "0").
  static bool GlesFromEnvironment();

  /// Whether the context is OpenGL ES.
  bool IsGles() const { return _gles; }
  /// The context's version string as the driver gives it ("OpenGL ES 3.2 Mesa …", "4.5 (Core Profile) Mesa …").
  std::string ContextVersion() const;
  /// Makes the window's context current again when the system took it away (an app brought back
  /// from the background); true when it had to, so GPU resources are to be made again.
  bool RestoreContext();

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
  bool _gles = false;
};

}  // namespace engine
