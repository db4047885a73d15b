#include "engine/platform/SdlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>

#include "engine/platform/WindowFit.h"

namespace engine {
namespace {

// A plain context reports what the display offers when the asked one was refused.
std::string OfferedGlVersion(SDL_Window* window) {
  SDL_GL_ResetAttributes();
  SDL_GLContext probe = SDL_GL_CreateContext(window);
  if (!probe) return "none";
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  std::string out = version ? version : "unknown";
  SDL_GL_DeleteContext(probe);
  return out;
}

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// Whether the environment names any display to connect to.
bool HasDisplay() {
#ifndef __ANDROID__
  // Probing for Wayland without a session prints noise of its own; nothing to find anyway.
  if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("SDL_VIDEODRIVER")) return false;
#endif
  return true;
}

// SDL falls back to a window-less video driver when there is no display; only take one that was asked for.
bool HasVideoOutput() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (!driver || SDL_GetNumVideoDisplays() < 1) return false;
  const bool windowless = SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
  return !windowless || (asked && SDL_strcmp(asked, driver) == 0);
}

// Video stays up for the rest of the process: taking the display connection down and up again
// between windows is slow and not reliable.
bool InitVideo() {
  static bool up = false;
  if (up) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  up = true;
  std::atexit(SDL_Quit);
  return true;
}

WindowSize UsableDesktop() {
  SDL_Rect usable{0, 0, 1280, 720};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  return {usable.w, usable.h};
}

// A remembered position is only kept when some display still shows the window's title bar.
bool OnSomeDisplay(int x, int y) {
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && x >= bounds.x && y >= bounds.y && x < bounds.x + bounds.w - 32 &&
        y < bounds.y + bounds.h - 32)
      return true;
  }
  return false;
}

// Attributes outlive the window they were set for; a window of the other kind may have come before.
void AskForContext(bool gles) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

SDL_GLContext CreateContext(SDL_Window* window, bool gles) {
  AskForContext(gles);
  return SDL_GL_CreateContext(window);
}

}  // namespace

SdlWindow::~SdlWindow() {
  if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
  if (_window) SDL_DestroyWindow(static_cast<SDL_Window*>(_window));
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings, std::string& error) {
  // Touches must not also arrive as a synthetic mouse, nor the mouse as a synthetic finger.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (!HasDisplay() || !InitVideo() || !HasVideoOutput()) {
    error = "no display found; run with --headless or under xvfb-run";
    return nullptr;
  }
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  w->_gles = settings.Gles || GlesFromEnvironment();
  AskForContext(w->_gles);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= settings.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (settings.Resizable) flags |= SDL_WINDOW_RESIZABLE;
  const WindowSize usable = UsableDesktop();
  const WindowSize size = settings.Width > 0 && settings.Height > 0
                              ? WindowFit::Within({settings.Width, settings.Height}, usable)
                              : WindowFit::FirstWindow(usable);
  const bool placed = settings.X && settings.Y && OnSomeDisplay(*settings.X, *settings.Y);
  SDL_Window* window =
      SDL_CreateWindow(settings.Title.c_str(), placed ? *settings.X : int(SDL_WINDOWPOS_CENTERED),
                       placed ? *settings.Y : int(SDL_WINDOWPOS_CENTERED), size.Width, size.Height, flags);
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  w->_window = window;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  const bool offered = context && epoxy_is_desktop_gl() != w->_gles && epoxy_gl_version() >= (w->_gles ? 30 : 33);
  if (!offered) {
    if (context) SDL_GL_DeleteContext(context);
    error = std::string(w->_gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core") + " is required; this display offers OpenGL " +
            OfferedGlVersion(window);
    return nullptr;
  }
  w->_context = context;
  w->SetVsync(settings.Vsync);
  w->_restore = w->Windowed();
  if (settings.Fullscreen) w->SetFullscreen(true);
  return w;
}

bool SdlWindow::GlesFromEnvironment() {
  const char* value = SDL_getenv("WARDEN_GLES");
  return value && *value && SDL_strcmp(value, "0") != 0;
}

std::string SdlWindow::ContextVersion() const {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return version ? version : "";
}

bool SdlWindow::RestoreContext() {
  auto* window = static_cast<SDL_Window*>(_window);
  if (SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(_context)) == 0) return false;
  // The system dropped it while we were away (a phone's EGL context): make a new one.
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
  _context = CreateContext(window, _gles);
  return true;
}

int SdlWindow::DrawableWidth() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(_window), &width, &height);
  return width;
}

int SdlWindow::DrawableHeight() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(_window), &width, &height);
  return height;
}

int SdlWindow::WindowWidth() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(static_cast<SDL_Window*>(_window), &width, &height);
  return width;
}

int SdlWindow::WindowHeight() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(static_cast<SDL_Window*>(_window), &width, &height);
  return height;
}

void SdlWindow::SetFullscreen(bool fullscreen) {
  if (fullscreen == _fullscreen) return;
  auto* window = static_cast<SDL_Window*>(_window);
  // A borderless window over the whole display rather than the window system's fullscreen
  // state: without a window manager that honours it (kiosks, Xvfb, some tiling ones) the
  // window kept its size while SDL reported the screen's, and the picture came out cropped.
  if (fullscreen) {
    _restore = Windowed();
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &bounds) != 0) return;
    _fullscreen = true;
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_SetWindowSize(window, bounds.w, bounds.h);
    return;
  }
  _fullscreen = false;
  SDL_SetWindowBordered(window, SDL_TRUE);
  SDL_SetWindowSize(window, _restore.Width, _restore.Height);
  SDL_SetWindowPosition(window, _restore.X, _restore.Y);
}

bool SdlWindow::IsFullscreen() const { return _fullscreen; }

WindowPlacement SdlWindow::Windowed() const {
  if (IsFullscreen()) return _restore;
  WindowPlacement p;
  SDL_GetWindowPosition(static_cast<SDL_Window*>(_window), &p.X, &p.Y);
  SDL_GetWindowSize(static_cast<SDL_Window*>(_window), &p.Width, &p.Height);
  return p;
}

void SdlWindow::SetVsync(bool vsync) { SDL_GL_SetSwapInterval(vsync ? 1 : 0); }

void SdlWindow::Swap() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(_window)); }

}  // namespace engine
