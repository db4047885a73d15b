// A game controller plugged in and out while the window runs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlDriver.h"
#include "tests/support/VirtualPad.h"

using namespace engine;

namespace {

// Calls the function stored under the current frame number. The counter goes up before the lookup,
// so the first frame is 1, and find leaves frames without a step out of the map.
struct FrameScript : Behaviour {
  std::map<int, std::function<void()>> steps;
  int frame = 0;
  void Update() override {
    if (auto it = steps.find(++frame); it != steps.end()) it->second();
  }
};

// The engine is declared before script because script's initializer uses it, and members are built
// in order of declaration.
struct Gamepad : ::testing::Test {
  Engine engine;
  FrameScript* script = engine.CreateGameObject("Script")->AddComponent<FrameScript>();
  testsupport::VirtualPad pad;

  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    ASSERT_TRUE(testsupport::VirtualPad::Hold());
  }
  // GoogleTest runs this after a skipped or failed SetUp too, so both calls can come with no pad
  // attached. The pad is detached before the hold is released.
  void TearDown() override {
    pad.Detach();
    testsupport::VirtualPad::Release();
  }
  Input& Devices() { return engine.GetService<Input>(); }
  // A failed ASSERT leaves this helper but not the test that called it, so the checks after Run
  // are still reached.
  void Run(int frames) {
    SdlDriverSettings s;
    s.Window.Width = 640;
    s.Window.Height = 360;
    s.Window.Hidden = true;
    ASSERT_EQ(SdlDriver(s).Run(engine, frames), 0);
  }
};

TEST_F(Gamepad, APadPluggedInMidRunReportsItsButtonsAndAxesAndGoesAwayCleanly) {
  // The steps only record what they see, and the checks follow once Run has returned. The lambdas
  // hold seen by reference, so it has to outlive the run.
  struct Seen {
    bool absent = false, connected = false, aDown = false, aHeld = false, aUp = false, padInUse = false;
    bool gone = false, releasedOnUnplug = false, keyboardAgain = false;
    float leftY = 0, rightTrigger = 0;
  } seen;
  // Input sent in one frame is read in a later one, hence the gaps: attached in frame 3, looked
  // for in frame 6.
  script->steps[3] = [&] {
    seen.absent = !Devices().PadConnected();
    pad.Attach();
  };
  script->steps[6] = [&] {
    seen.connected = Devices().PadConnected() && Devices().PadName() == "Test pad";
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed away from the player
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  };
  // The press sent in frame 6 must show as a fresh press exactly here; one frame later the button
  // is checked as held.
  script->steps[7] = [&] { seen.aDown = Devices().GetPadButtonDown(GamepadButton::A); };
  script->steps[8] = [&] {
    seen.aHeld = Devices().GetPadButton(GamepadButton::A);
    seen.leftY = Devices().GetPadAxis(GamepadAxis::LeftY);
    seen.rightTrigger = Devices().GetPadAxis(GamepadAxis::RightTrigger);
    seen.padInUse = Devices().LastDevice() == InputDevice::Gamepad;
    Devices().Rumble(1, 1, 0.1f);
    pad.Button(SDL_CONTROLLER_BUTTON_A, false);
  };
  // B goes down now and the stick is never let go, so both are active when the pad is pulled out
  // in frame 12. That makes the zero readings in frame 15 the work of the unplugging.
  script->steps[10] = [&] {
    seen.aUp = !Devices().GetPadButton(GamepadButton::A);
    pad.Button(SDL_CONTROLLER_BUTTON_B, true);
  };
  script->steps[12] = [&] { pad.Detach(); };
  script->steps[15] = [&] {
    seen.gone = !Devices().PadConnected();
    seen.releasedOnUnplug = !Devices().GetPadButton(GamepadButton::B) && Devices().GetPadAxis(GamepadAxis::LeftY) == 0;
    seen.keyboardAgain = Devices().LastDevice() == InputDevice::KeyboardMouse;
  };
  Run(16);
  EXPECT_TRUE(seen.absent) << "no pad, no pad state";
  EXPECT_TRUE(seen.connected) << "hot-plugged while the window runs";
  EXPECT_TRUE(seen.aDown && seen.aHeld);
  EXPECT_FLOAT_EQ(seen.leftY, 1) << "a stick pushed forward reads up";
  EXPECT_FLOAT_EQ(seen.rightTrigger, 1);
  EXPECT_TRUE(seen.padInUse);
  EXPECT_GE(testsupport::VirtualPad::rumbles, 1) << "the rumble reaches the pad";
  EXPECT_TRUE(seen.aUp);
  EXPECT_TRUE(seen.gone);
  EXPECT_TRUE(seen.releasedOnUnplug) << "a held button comes up when its pad goes";
  EXPECT_TRUE(seen.keyboardAgain);
}

// The pad is there before the driver starts, so it must be picked up at opening and not through a
// later plug-in.
TEST_F(Gamepad, APadAlreadyPluggedInIsTakenWhenTheWindowOpens) {
  pad.Attach();
  bool connected = false;
  script->steps[2] = [&] { connected = Devices().PadConnected(); };
  Run(3);
  EXPECT_TRUE(connected);
}

}  // namespace
