#pragma once
// A game controller made by SDL's virtual joystick: attached, driven and pulled out by a test,
// so the window driver sees the events a real pad sends. The test must hold the game controller
// subsystem (SDL_InitSubSystem) while the pad is attached; Hold() does it and lets pad events
// through to a hidden test window, which never has the focus SDL otherwise wants for them.
#include <SDL.h>
#include <gtest/gtest.h>

namespace testsupport {

struct VirtualPad {
  int device = -1;
  SDL_Joystick* joystick = nullptr;
  /// Rumbles the pad received, in this process.
  static inline int rumbles = 0;

  /// Takes the subsystem for the test; false (with a failure) when SDL refuses.
  static bool Hold() {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const bool up = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    EXPECT_TRUE(up) << SDL_GetError();
    return up;
  }
  static void Release() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

  /// Plugs in a standard pad: every button and axis SDL's game controller knows, with motors.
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
  /// Pulls it out.
  void Detach() {
    if (!joystick) return;
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(device);
    joystick = nullptr;
  }
  void Button(SDL_GameControllerButton b, bool down) const { SDL_JoystickSetVirtualButton(joystick, b, down); }
  void Axis(SDL_GameControllerAxis a, Sint16 value) const { SDL_JoystickSetVirtualAxis(joystick, a, value); }
};

}  // namespace testsupport
