#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlDriver.h"
#include "engine/render/PixelBuffer.h"

using namespace engine;

namespace {

// Pushes scripted SDL events at chosen frames, as a window system would deliver them.
struct EventScript : Behaviour {
  std::map<int, std::vector<SDL_Event>> at;
  std::function<void(int)> onFrame;
  int frame = 0;
  void Update() override {
    ++frame;
    if (onFrame) onFrame(frame);
    for (SDL_Event& e : at[frame]) SDL_PushEvent(&e);
  }
};

SDL_Event WindowEvent(Uint8 kind) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = kind;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Scancode code) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  return e;
}

SDL_Event MouseButton(Uint32 which) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  return e;
}

SdlDriverSettings Hidden() {
  SdlDriverSettings s;
  s.Window.Width = 96;
  s.Window.Height = 64;
  s.Window.Hidden = true;
  s.Window.Vsync = false;
  return s;
}

TEST(SdlDriver, TranslatesKeysAndIgnoresTheMouseThatTouchesSynthesise) {
  Engine e;
  EventScript* script = e.CreateGameObject("Script")->AddComponent<EventScript>();
  Input& input = e.GetService<Input>();
  script->at[1] = {Key(SDL_KEYDOWN, SDL_SCANCODE_W), MouseButton(SDL_TOUCH_MOUSEID)};
  script->at[3] = {MouseButton(0)};
  std::vector<bool> held, clicked;
  script->onFrame = [&](int) {
    held.push_back(input.GetKey(KeyCode::W));
    clicked.push_back(input.GetMouseButtonDown(0));
  };
  ASSERT_EQ(SdlDriver(Hidden()).Run(e, 4), 0);
  EXPECT_EQ(held, (std::vector<bool>{false, true, true, true}));
  EXPECT_EQ(clicked, (std::vector<bool>{false, false, false, true}));
}

TEST(SdlDriver, FocusAndMinimiseBecomeNotificationsAndCloseQuits) {
  Engine e;
  EventScript* script = e.CreateGameObject("Script")->AddComponent<EventScript>();
  std::vector<std::string> heard;
  e.focusChanged.Subscribe(nullptr, [&](bool f) { heard.push_back(f ? "focus" : "blur"); });
  e.pauseChanged.Subscribe(nullptr, [&](bool p) { heard.push_back(p ? "pause" : "resume"); });
  script->at[1] = {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
                   WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)};
  script->at[2] = {WindowEvent(SDL_WINDOWEVENT_CLOSE)};
  EXPECT_EQ(SdlDriver(Hidden()).Run(e, 100), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  EXPECT_EQ(script->frame, 2) << "closing the window ends the run";
  EXPECT_TRUE(e.QuitRequested());
}

TEST(SdlDriver, WritesTheScreenshotOfTheAskedFrame) {
  Engine e;
  EventScript* script = e.CreateGameObject("Script")->AddComponent<EventScript>();
  SdlDriverSettings s = Hidden();
  s.ScreenshotPath = ::testing::TempDir() + "driver_shot_" + std::to_string(::getpid()) + ".png";
  s.ScreenshotFrame = 3;
  std::remove(s.ScreenshotPath.c_str());
  EXPECT_EQ(SdlDriver(s).Run(e, 3), 0);
  EXPECT_EQ(script->frame, 3);
  PixelBuffer shot = PixelBuffer::LoadImageFile(s.ScreenshotPath);
  EXPECT_EQ(shot.Width, 96);
  EXPECT_EQ(shot.Height, 64);
  std::remove(s.ScreenshotPath.c_str());
}

}  // namespace
