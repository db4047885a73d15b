/*
 * Checks window sizing as plain arithmetic, then runs the real driver with a hidden window to see
 * the picture follow fullscreen switches. Window::Run adds a recording to each frame's scripted
 * step, so picture holds the renderer's size frame by frame and is examined once the run is over.
 * The fixture's tests are skipped where there is no display.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Display.h"
#include "engine/platform/SdlDriver.h"
#include "engine/platform/WindowFit.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

TEST(WindowFit, AFirstWindowIsTheLargestSixteenByNineWithinFourFifthsOfTheDesktop) {
  struct Case {
    WindowSize usable, want;
  };
  // The wanted sizes are whole multiples of 16x9. Four fifths of 1920x1040 is 1536x832; 832 holds
  // 92 nines, giving 1472x828. For 1024x728 the width of 819 holds 51 sixteens, giving 816x459.
  const Case cases[] = {
      {{1920, 1040}, {1472, 828}},  // the height a task bar leaves decides
      {{1024, 728}, {816, 459}},    // a 4:3 screen: width decides
      {{2340, 1080}, {1536, 864}},  // a wide phone-shaped screen: height decides
      {{800, 600}, {640, 360}},     // never below the smallest window
  };
  for (const Case& c : cases) EXPECT_EQ(WindowFit::FirstWindow(c.usable), c.want) << c.usable.Width;
  // Within cuts width and height separately, without keeping the shape, and does not enlarge a
  // small size.
  EXPECT_EQ(WindowFit::Within({3000, 2000}, {1920, 1040}), (WindowSize{1920, 1040}))
      << "a remembered size on a smaller screen";
  EXPECT_EQ(WindowFit::Within({100, 50}, {1920, 1040}), (WindowSize{100, 50})) << "a small window the player chose";
}

// Runs a step at the start of chosen frames (from 1).
struct FrameScript : Behaviour {
  std::map<int, std::function<void()>> steps;
  int frame = 0;
  void Update() override {
    if (auto it = steps.find(++frame); it != steps.end()) it->second();
  }
};

// Queues a whole key press, down and then up, for the driver to read later. SDL copies the event,
// so the local one may go out of scope.
void PushKey(SDL_Scancode code, Uint16 mod = KMOD_NONE) {
  for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  }
}

struct Window : ::testing::Test {
  Engine engine;
  FrameScript* script = engine.CreateGameObject("Script")->AddComponent<FrameScript>();
  std::vector<std::pair<int, int>> picture;  // the renderer's size at each frame

  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
  }
  // Wraps the steps already in the script, so they must be set before the call. The size is
  // recorded before the step runs, which puts frame f at picture[f - 1], showing the state from
  // before that frame's own action.
  int Run(int frames) {
    SdlDriverSettings s;
    s.Window.Width = 800;
    s.Window.Height = 450;
    s.Window.Hidden = true;
    s.Window.Vsync = false;
    Renderer& renderer = engine.GetService<Renderer>();
    for (int f = 1; f <= frames; ++f) {
      // Copied out before the slot is overwritten, or the wrapper would call itself. For a frame
      // without a step this yields an empty function, which is tested before the call.
      auto step = script->steps[f];
      script->steps[f] = [this, &renderer, step] {
        picture.emplace_back(renderer.ScreenWidth(), renderer.ScreenHeight());
        if (step) step();
      };
    }
    return SdlDriver(s).Run(engine, frames);
  }
  static std::pair<int, int> DisplaySize() {
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(0, &bounds);
    return {bounds.w, bounds.h};
  }
};

TEST_F(Window, F11AndAltEnterFillTheScreenAndComeBackToTheWindowsSize) {
  script->steps[3] = [] { PushKey(SDL_SCANCODE_F11); };
  script->steps[8] = [] { PushKey(SDL_SCANCODE_F11); };
  script->steps[13] = [] { PushKey(SDL_SCANCODE_RETURN, KMOD_LALT); };
  script->steps[18] = [] { PushKey(SDL_SCANCODE_RETURN, KMOD_LALT); };
  ASSERT_EQ(Run(22), 0);
  const std::pair<int, int> window{800, 450};
  // Frame 3, recorded before its key press. The later indexes lie four frames after a press, for
  // example picture[6] for the press in frame 3, to give the switch time to happen.
  EXPECT_EQ(picture[2], window);
  EXPECT_EQ(picture[6], DisplaySize()) << "F11: the picture is the whole screen, not a cropped window";
  EXPECT_EQ(picture[11], window) << "a second F11 restores the window's size";
  EXPECT_EQ(picture[16], DisplaySize()) << "Alt+Enter";
  EXPECT_EQ(picture[21], window);
  EXPECT_FALSE(engine.GetService<Display>().Fullscreen());
  EXPECT_EQ(engine.GetService<Display>().Windowed().Width, 800);
}

// Takes the same way there and back without keys, so a failure here but not above points to the
// Display service.
TEST_F(Window, TheGameAsksForFullscreenThroughTheDisplayAndThePictureFollows) {
  script->steps[3] = [this] { engine.GetService<Display>().SetFullscreen(true); };
  script->steps[8] = [this] { engine.GetService<Display>().SetFullscreen(false); };
  ASSERT_EQ(Run(12), 0);
  EXPECT_EQ(picture[6], DisplaySize());
  EXPECT_EQ(picture[11], (std::pair<int, int>{800, 450}));
}

}  // namespace
