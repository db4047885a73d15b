// A game controller through SDL's virtual joystick: attached, driven and pulled out by the test,
// so the window driver sees the same events a real pad sends.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlDriver.h"

using namespace engine;

namespace {

struct FrameScript : Behaviour {
  std::map<int, std::function<void()>> steps;
  int frame = 0;
  void Update() override {
    if (auto it = steps.find(++frame); it != steps.end()) it->second();
  }
};

// A standard pad: every button and axis SDL's game controller knows.
struct VirtualPad {
  int device = -1;
  SDL_Joystick* joystick = nullptr;
  static inline int rumbles = 0;

  void Attach() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    desc.Rumble = [](void*, Uint16, Uint16) {
      ++rumbles;
      return 0;
    };
    device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
  }
  void Detach() {
    if (!joystick) return;
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(device);
    joystick = nullptr;
  }
  void Button(SDL_GameControllerButton b, bool down) const { SDL_JoystickSetVirtualButton(joystick, b, down); }
  void Axis(SDL_GameControllerAxis a, Sint16 value) const { SDL_JoystickSetVirtualAxis(joystick, a, value); }
};

struct Gamepad : ::testing::Test {
  Engine engine;
  FrameScript* script = engine.CreateGameObject("Script")->AddComponent<FrameScript>();
  VirtualPad pad;

  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    // The test's window is hidden and never has the focus, where SDL drops pad events by default.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  }
  void TearDown() override {
    pad.Detach();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  Input& Devices() { return engine.GetService<Input>(); }
  void Run(int frames) {
    SdlDriverSettings s;
    s.Window.Width = 640;
    s.Window.Height = 360;
    s.Window.Hidden = true;
    ASSERT_EQ(SdlDriver(s).Run(engine, frames), 0);
  }
};

TEST_F(Gamepad, APadPluggedInMidRunReportsItsButtonsAndAxesAndGoesAwayCleanly) {
  struct Seen {
    bool absent = false, connected = false, aDown = false, aHeld = false, aUp = false, padInUse = false;
    bool gone = false, releasedOnUnplug = false, keyboardAgain = false;
    float leftY = 0, rightTrigger = 0;
  } seen;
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
  script->steps[7] = [&] { seen.aDown = Devices().GetPadButtonDown(GamepadButton::A); };
  script->steps[8] = [&] {
    seen.aHeld = Devices().GetPadButton(GamepadButton::A);
    seen.leftY = Devices().GetPadAxis(GamepadAxis::LeftY);
    seen.rightTrigger = Devices().GetPadAxis(GamepadAxis::RightTrigger);
    seen.padInUse = Devices().LastDevice() == InputDevice::Gamepad;
    Devices().Rumble(1, 1, 0.1f);
    pad.Button(SDL_CONTROLLER_BUTTON_A, false);
  };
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
  EXPECT_GE(VirtualPad::rumbles, 1) << "the rumble reaches the pad";
  EXPECT_TRUE(seen.aUp);
  EXPECT_TRUE(seen.gone);
  EXPECT_TRUE(seen.releasedOnUnplug) << "a held button comes up when its pad goes";
  EXPECT_TRUE(seen.keyboardAgain);
}

TEST_F(Gamepad, APadAlreadyPluggedInIsTakenWhenTheWindowOpens) {
  pad.Attach();
  bool connected = false;
  script->steps[2] = [&] { connected = Devices().PadConnected(); };
  Run(3);
  EXPECT_TRUE(connected);
}

}  // namespace
