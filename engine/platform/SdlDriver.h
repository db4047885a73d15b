#pragma once
// Runs the engine in an SDL2 window in real time: events into the input feed (every finger under its
// own id, cancelled when it slides off the window or focus goes; one game controller at a time,
// picked up and let go as it is plugged in and out), focus and pause notifications (no frames while in
// the background, the GL context made current or new again on return), fullscreen (F11,
// Alt+Enter, or the Display service), vsync, a picture that follows the drawable size, frame-rate limiting and the
// screenshot of one frame.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/Driver.h"
#include "engine/platform/SdlWindow.h"

namespace engine {

class Input;
class Renderer;

struct SdlDriverSettings {
  /// The window to open.
  WindowSettings Window;
  /// When set, the frame numbered ScreenshotFrame (from 1) is written here as a PNG.
  std::string ScreenshotPath;
  int ScreenshotFrame = 1;
  /// Runs once the window is open, before the first frame (devices that should only start
  /// when there is a window to play in, such as the audio device).
  std::function<void()> OnWindowOpened;
};

class SdlDriver : public Driver {
 public:
  /// A driver that opens its window when Run starts.
  explicit SdlDriver(SdlDriverSettings settings = {});
  ~SdlDriver() override;
  /// Opens the window, runs frames until quit or `maxFrames` (> 0), closes it. Returns 0, or 1
  /// (after printing one line to stderr) when no window with GL 3.3 could be opened or the screenshot failed.
  int Run(Engine& engine, int maxFrames) override;

 private:
  struct Loop;
  void HandleEvent(Loop& loop, const void* event);
  void HandleWindowEvent(Loop& loop, const void* event);
  void HandleKey(Loop& loop, const void* event);
  void HandleFinger(Loop& loop, const void* event);
  void HandlePad(Loop& loop, const void* event);
  /// Takes the first attached game controller when none is in use.
  void OpenPad(Loop& loop);
  void ClosePad(Loop& loop);
  /// Applies what the Display service asks (fullscreen, vsync) and reports the window back.
  void FollowDisplay(Loop& loop);
  void SetPaused(Loop& loop, bool paused);
  /// Lets go of every key, button and finger (focus lost, sent to the background).
  void ReleaseAll(Loop& loop);
  /// The input id for a finger touching down: the smallest one no finger on the screen uses.
  int NewFingerId() const;

  /// A finger SDL reports, under the id the input layer knows it by.
  struct Finger {
    int Id = 0;
    /// Cancelled (it left the window, or everything was let go): its later events are dropped.
    bool Gone = false;
  };

  SdlDriverSettings _settings;
  std::unique_ptr<SdlWindow> _window;
  std::map<long long, Finger> _fingers;
  void* _pad = nullptr;  // the SDL_GameController in use
  int _padId = -1;       // its joystick instance id
};

}  // namespace engine
