/*
 * Runs the engine in an SDL window: it connects the renderer, input and display services to the
 * window, then repeats events, display requests, one engine frame and a buffer swap until
 * something ends the loop. HandleEvent passes events to handlers for window, key, finger and pad,
 * which feed input or change the pause and quit flags in the shared Loop. The window must be open
 * before events are handled, because HandleEvent reads its size. Finger and pad records outlive
 * single events, so that stale fingers and other pads can be ignored.
 */
#include "engine/platform/SdlDriver.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/platform/SdlKeyMap.h"
#include "engine/render/Renderer.h"

namespace engine {

// Lives on Run's stack and is passed to the handlers; vsync remembers what the window was last
// given, so FollowDisplay can spot a change.
struct SdlDriver::Loop {
  Engine& engine;
  Input& input;
  Renderer& renderer;
  Display& display;
  bool vsync = true;
  bool paused = false;
  bool quit = false;
};

SdlDriver::SdlDriver(SdlDriverSettings settings) : _settings(std::move(settings)) {}

SdlDriver::~SdlDriver() = default;

int SdlDriver::Run(Engine& engine, int maxFrames) {
  std::string error;
  _window = SdlWindow::Open(_settings.Window, error);
  if (!_window) {
    std::fprintf(stderr, "warden: %s\n", error.c_str());
    return 1;
  }
  Loop loop{engine, engine.GetService<Input>(), engine.GetService<Renderer>(), engine.GetService<Display>(),
            _settings.Window.Vsync};
  // Display starts from the window's real state; otherwise the first FollowDisplay would push its
  // defaults onto the window.
  loop.display.SetFullscreen(_window->IsFullscreen());
  loop.display.SetVsync(loop.vsync);
  loop.display.SetWindowed(_window->Windowed());
  loop.renderer.AttachContext(_window->DrawableWidth(), _window->DrawableHeight());
  loop.input.SetKeyLabeler(&SdlKeyMap::LayoutLabel);
  // Without a controller subsystem there is simply no pad.
  const bool pads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (pads) OpenPad(loop);
  if (_settings.OnWindowOpened) _settings.OnWindowOpened();
  int status = 0;
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = double(SDL_GetPerformanceFrequency());
  // The count advances only after a drawn frame, so time spent paused does not use up maxFrames.
  for (int frame = 1; maxFrames <= 0 || frame <= maxFrames;) {
    SDL_Event event;
    // While in the background nothing is drawn; wait for the system to bring us back.
    while (loop.paused && !loop.quit && SDL_WaitEventTimeout(&event, 100)) HandleEvent(loop, &event);
    while (SDL_PollEvent(&event)) HandleEvent(loop, &event);
    // A quit event stops the loop before another frame, while a quit asked for by the game is
    // noticed after its frame, below.
    if (loop.quit) break;
    if (loop.paused) {
      // Moving the clock along while paused keeps the first frame after resuming from reporting
      // the whole absence as its frame time.
      last = SDL_GetPerformanceCounter();
      continue;
    }
    // Runs before the frame so that the engine draws at the drawable's current size.
    FollowDisplay(loop);
    const Uint64 start = SDL_GetPerformanceCounter();
    // The time passed on runs from the previous frame's start, so it includes that frame's swap
    // and limiter sleep.
    engine.Frame(float(double(start - last) / frequency));
    last = start;
    // Taken before Swap, since a back buffer's contents are undefined afterwards. Frames count
    // from 1, and the run ends here, with status 1 if saving failed.
    if (!_settings.ScreenshotPath.empty() && frame == _settings.ScreenshotFrame) {
      if (!loop.renderer.SaveScreenshot(_settings.ScreenshotPath)) status = 1;
      break;
    }
    _window->Swap();
    SDL_SetRelativeMouseMode(loop.input.CursorLockState() == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(loop.input.CursorVisible() ? SDL_ENABLE : SDL_DISABLE);
    if (engine.QuitRequested()) break;
    // The elapsed time includes the swap, so any wait for vsync is already taken off the sleep.
    FrameLimiter::Wait(engine.GetTime().TargetFrameRate(), double(SDL_GetPerformanceCounter() - start) / frequency);
    ++frame;
  }
  // Order matters: the renderer detaches while the window still exists, and the pad is closed
  // before its subsystem quits.
  loop.renderer.DetachContext();
  loop.input.SetKeyLabeler({});
  if (pads) {
    ClosePad(loop);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  _window.reset();
  return status;
}

// Carries requests from Display to the window and the windowed placement back. Modes and size are
// changed only on a difference, so it can run every frame and again from HandleKey.
void SdlDriver::FollowDisplay(Loop& loop) {
  if (loop.display.Fullscreen() != _window->IsFullscreen()) _window->SetFullscreen(loop.display.Fullscreen());
  if (loop.display.Vsync() != loop.vsync) {
    loop.vsync = loop.display.Vsync();
    _window->SetVsync(loop.vsync);
  }
  loop.display.SetWindowed(_window->Windowed());
  // The picture always follows the drawable, whether or not the window system said it changed.
  const int width = _window->DrawableWidth(), height = _window->DrawableHeight();
  if (width != loop.renderer.ScreenWidth() || height != loop.renderer.ScreenHeight())
    loop.renderer.Resize(width, height);
}

void SdlDriver::SetPaused(Loop& loop, bool paused) {
  // Backgrounding and minimising may both report the same pause; only a real change reaches the
  // engine.
  if (loop.paused == paused) return;
  loop.paused = paused;
  if (paused) ReleaseAll(loop);
  loop.engine.NotifyPause(paused);
}

void SdlDriver::ReleaseAll(Loop& loop) {
  loop.input.Feed().ReleaseAll();
  // Entries are marked rather than erased because SDL may still report these fingers; HandleFinger
  // ignores their motion and erases them on the up event.
  for (auto& [sdlId, finger] : _fingers) finger.Gone = true;
}

void SdlDriver::HandleEvent(Loop& loop, const void* raw) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  InputFeed& feed = loop.input.Feed();
  // SDL's mouse uses window units with y down, the feed drawable pixels with y up. If a window 600
  // units high has a scale of 2, y 100 becomes (600 - 100) * 2 = 1000.
  const float height = float(_window->WindowHeight());
  const float scale = _window->WindowWidth() > 0 ? float(_window->DrawableWidth()) / _window->WindowWidth() : 1.0f;
  switch (e.type) {
    case SDL_QUIT:
      loop.engine.Quit();
      loop.quit = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SetPaused(loop, true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      // A phone may have dropped the context while we were away; everything on the GPU is made again.
      if (_window->RestoreContext()) loop.renderer.RebuildGpuResources();
      // Resuming comes after the GPU rebuild, so code told of the resume finds the resources in
      // place.
      SetPaused(loop, false);
      break;
    case SDL_RENDER_DEVICE_RESET:
      loop.renderer.RebuildGpuResources();
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(loop, raw);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(loop, raw);
      break;
    case SDL_TEXTINPUT:
      feed.TextInput(e.text.text);
      break;
    case SDL_MOUSEMOTION:
      // SDL also makes mouse events out of touches; the finger events already cover those, so
      // taking both would count the input twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      feed.MouseMotion(Vector2(e.motion.x, height - e.motion.y) * scale,
                       Vector2(e.motion.xrel, -e.motion.yrel) * scale);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      // SDL numbers middle before right, hence the explicit mapping; extra buttons become -1 and
      // are dropped.
      const int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                         : e.button.button == SDL_BUTTON_RIGHT  ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
      if (button >= 0) feed.MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      feed.Scroll(Vector2(e.wheel.x, e.wheel.y) * flip);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(loop, raw);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      HandlePad(loop, raw);
      break;
    default:
      break;
  }
}

void SdlDriver::HandleWindowEvent(Loop& loop, const void* raw) {
  const SDL_WindowEvent& w = static_cast<const SDL_Event*>(raw)->window;
  switch (w.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      loop.renderer.Resize(_window->DrawableWidth(), _window->DrawableHeight());
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      loop.engine.NotifyFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Frames go on without focus, but a key released in another window may send no event here,
      // so held input is let go now.
      ReleaseAll(loop);
      loop.engine.NotifyFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      SetPaused(loop, true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      SetPaused(loop, false);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      loop.engine.Quit();
      loop.quit = true;
      break;
    default:
      break;
  }
}

void SdlDriver::HandleKey(Loop& loop, const void* raw) {
  const SDL_KeyboardEvent& k = static_cast<const SDL_Event*>(raw)->key;
  const bool down = k.type == SDL_KEYDOWN;
  // Key repeats are left out, or holding F11 would keep flipping the mode.
  if (down && !k.repeat) {
    const bool altEnter = k.keysym.scancode == SDL_SCANCODE_RETURN && (k.keysym.mod & KMOD_ALT);
    if (k.keysym.scancode == SDL_SCANCODE_F11 || altEnter) {
      // The toggle goes through Display because a change made on the window alone would be undone
      // by the next FollowDisplay.
      loop.display.SetFullscreen(!_window->IsFullscreen());
      FollowDisplay(loop);
      return;
    }
  }
  const KeyCode key = SdlKeyMap::FromScancode(k.keysym.scancode);
  if (key == KeyCode::None) return;
  if (down)
    loop.input.Feed().KeyDown(key);
  else
    loop.input.Feed().KeyUp(key);
}

// Finds the lowest id no live finger holds: with the first and third ids above the mouse's taken,
// it returns the second.
int SdlDriver::NewFingerId() const {
  // Above the id the mouse uses as a finger; a cancelled finger's id is free again.
  int id = Input::MouseFingerId + 1;
  while (std::any_of(_fingers.begin(), _fingers.end(),
                     [id](const auto& f) { return !f.second.Gone && f.second.Id == id; }))
    ++id;
  return id;
}

void SdlDriver::HandleFinger(Loop& loop, const void* raw) {
  const SDL_TouchFingerEvent& f = static_cast<const SDL_Event*>(raw)->tfinger;
  const auto sdlId = static_cast<long long>(f.fingerId);
  // Touch positions run from 0 to 1 with y down: (0.25, 0.25) on a 1000 by 800 drawable becomes
  // (250, 600).
  const Vector2 at(f.x * _window->DrawableWidth(), (1.0f - f.y) * _window->DrawableHeight());
  InputFeed& feed = loop.input.Feed();
  if (f.type == SDL_FINGERDOWN) {
    const int id = NewFingerId();
    _fingers[sdlId] = {id, false};
    feed.FingerDown(id, at);
    return;
  }
  // Fingers already on the glass when the window opened, or let go since, are not ours.
  auto it = _fingers.find(sdlId);
  if (it == _fingers.end()) return;
  Finger& finger = it->second;
  if (f.type == SDL_FINGERUP) {
    // A finger marked gone was already let go in the feed, so its up event only removes the entry.
    if (!finger.Gone) feed.FingerUp(finger.Id, at);
    _fingers.erase(it);
    return;
  }
  if (finger.Gone) return;
  // A finger slid off the window: what it held is let go, as if the system had taken it.
  const bool outside = f.x < 0 || f.x > 1 || f.y < 0 || f.y > 1;
  if (outside) {
    feed.FingerCancel(finger.Id);
    // The entry stays until SDL's up event, so sliding back onto the window does not revive the
    // touch.
    finger.Gone = true;
    return;
  }
  feed.FingerMove(finger.Id, at);
}

void SdlDriver::OpenPad(Loop& loop) {
  // One pad is followed at a time; while it is open, added events for others change nothing.
  if (_pad) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* pad = SDL_GameControllerOpen(i);
    if (!pad) continue;
    _pad = pad;
    // Button, axis and removal events name a pad by this instance id, not by the index used to
    // open it.
    _padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    const char* name = SDL_GameControllerName(pad);
    loop.input.Feed().PadConnected(name ? name : "Game controller", SDL_GameControllerHasRumble(pad) == SDL_TRUE);
    // Strengths from 0 to 1 become 16-bit values and seconds become milliseconds: 0.5 gives 32767
    // and 0.25 s gives 250.
    loop.input.SetRumbler([pad](float low, float high, float seconds) {
      SDL_GameControllerRumble(pad, Uint16(low * 0xFFFF), Uint16(high * 0xFFFF), Uint32(seconds * 1000));
    });
    return;
  }
}

void SdlDriver::ClosePad(Loop& loop) {
  if (!_pad) return;
  SDL_GameControllerClose(static_cast<SDL_GameController*>(_pad));
  _pad = nullptr;
  _padId = -1;
  // The rumbler captured the pointer of the pad just closed, so it must not outlive it.
  loop.input.SetRumbler({});
  loop.input.Feed().PadDisconnected();
}

void SdlDriver::HandlePad(Loop& loop, const void* raw) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  InputFeed& feed = loop.input.Feed();
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      OpenPad(loop);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (e.cdevice.which != _padId) return;
      ClosePad(loop);
      OpenPad(loop);  // another pad still plugged in takes over
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // The upper bound keeps buttons that GamepadButton lacks from being cast to it.
      if (e.cbutton.which != _padId || e.cbutton.button >= static_cast<int>(GamepadButton::Count)) return;
      // SDL numbers the buttons as GamepadButton does.
      feed.PadButton(static_cast<GamepadButton>(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
      return;
    case SDL_CONTROLLERAXISMOTION: {
      if (e.caxis.which != _padId || e.caxis.axis >= static_cast<int>(GamepadAxis::Count)) return;
      const auto axis = static_cast<GamepadAxis>(e.caxis.axis);
      // SDL's axis reaches -32768, which divides to just below -1; the clamp brings it back into
      // range.
      float value = std::clamp(float(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
      // SDL's stick y grows toward the player.
      if (axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY) value = -value;
      feed.PadAxis(axis, value);
      return;
    }
    default:
      return;
  }
}

}  // namespace engine
