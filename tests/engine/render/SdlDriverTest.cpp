/*
 * Runs a whole engine under the SDL driver in a small hidden window and checks what comes out: key
 * and mouse state, touches, notifications and a screenshot. A script behaviour pushes hand-made
 * events into SDL's own queue during its update, and the driver picks them up before the next
 * update, so an effect shows one frame after the frame it is scripted for. The input tests record
 * what each update sees and compare the whole history once the run has ended.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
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
    // Counted up before use, so the first update is frame 1 and the keys of `at` start from 1.
    ++frame;
    // Called before this frame's events are pushed, so the callback sees the state that earlier
    // frames' events led to.
    if (onFrame) onFrame(frame);
    // Indexing adds an empty list for a frame with nothing scripted. SDL copies the event into its
    // queue, so the script keeps its own.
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

// `which` tells a real mouse from SDL_TOUCH_MOUSEID, the id SDL puts on mouse events it makes up
// from touches.
SDL_Event MouseButton(Uint32 which) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  return e;
}

// `x` and `y` are fractions of the window, 0 to 1 from its upper-left corner; a value beyond that
// range puts the finger outside.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// At 96 × 64 the scripted fractions fall on whole pixels: 0.25 across is 24 and 0.25 down is 16.
// With vsync off, a run does not wait for the display.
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
  // W goes down in frame 1 and reads as held from frame 2 on, since no key-up follows.
  EXPECT_EQ(held, (std::vector<bool>{false, true, true, true}));
  // The touch-made click of frame 1 would have shown in frame 2; the real one of frame 3 shows in
  // frame 4.
  EXPECT_EQ(clicked, (std::vector<bool>{false, false, false, true}));
}

// Each frame's fingers as "id:phase@x,y", in the order they touched down.
std::string Describe(const std::vector<Touch>& touches) {
  // Indexed by the phase's numeric value, so the names must stand in the order of the enum's
  // values.
  static const char* const phases[] = {"began", "moved", "still", "ended", "cancelled"};
  std::string out;
  for (const Touch& t : touches)
    out += (out.empty() ? "" : " ") + std::to_string(t.FingerId) + ":" + phases[int(t.Phase)] + "@" +
           std::to_string(int(t.Position.x)) + "," + std::to_string(int(t.Position.y));
  return out;
}

TEST(SdlDriver, FingersOfTwoAndThreeAtOnceKeepTheirOwnIdsAndOneLeavingTheWindowIsCancelled) {
  Engine e;
  EventScript* script = e.CreateGameObject("Script")->AddComponent<EventScript>();
  Input& input = e.GetService<Input>();
  // SDL's finger ids are large and arbitrary; the window is 96 × 64, y down in SDL's units.
  script->at[1] = {Finger(SDL_FINGERDOWN, 7001, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 9002, 0.75f, 0.5f)};
  // The engine counts y upwards: 7001 at (0.5, 0.25) lands on x 0.5 · 96 = 48 and y (1 − 0.25) ·
  // 64 = 48.
  script->at[2] = {Finger(SDL_FINGERMOTION, 7001, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 4003, 0.5f, 0.75f)};
  // x 1.5 lies outside the window, so 4003 is cancelled at its last place inside, (48, 16).
  script->at[3] = {Finger(SDL_FINGERUP, 9002, 0.75f, 0.5f), Finger(SDL_FINGERMOTION, 4003, 1.5f, 0.75f)};
  // The return and lift of 4003 are dropped. Ids 2 and 3 are free by now, and 5004 takes the lower
  // one.
  script->at[4] = {Finger(SDL_FINGERMOTION, 4003, 0.5f, 0.5f), Finger(SDL_FINGERUP, 4003, 0.5f, 0.5f),
                   Finger(SDL_FINGERDOWN, 5004, 0.5f, 0.5f)};
  script->at[5] = {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)};
  // These lifts arrive after the focus loss has cancelled both touches; they must neither bring a
  // touch back nor log a warning.
  script->at[6] = {Finger(SDL_FINGERUP, 7001, 0.5f, 0.25f), Finger(SDL_FINGERUP, 5004, 0.5f, 0.5f)};
  std::vector<std::string> seen;
  script->onFrame = [&](int) { seen.push_back(Describe(input.Touches())); };
  {
    LogCapture log;
    ASSERT_EQ(SdlDriver(Hidden()).Run(e, 8), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "fingers let go of are not reported as strays";
  }
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "",
                      "1:began@24,32 2:began@72,32",
                      "1:moved@48,48 2:still@72,32 3:began@48,16",
                      "1:still@48,48 2:ended@72,32 3:cancelled@48,16",
                      "1:still@48,48 2:began@48,32",          // the id of a finger gone is free again
                      "1:cancelled@48,48 2:cancelled@48,32",  // focus lost: every finger let go
                      "",
                      "",
                  }))
      << "the third finger slid off the window, and its later moves and lift are not its own";
}

TEST(SdlDriver, FocusAndMinimiseBecomeNotificationsAndCloseQuits) {
  Engine e;
  EventScript* script = e.CreateGameObject("Script")->AddComponent<EventScript>();
  std::vector<std::string> heard;
  e.focusChanged.Subscribe(nullptr, [&](bool f) { heard.push_back(f ? "focus" : "blur"); });
  e.pauseChanged.Subscribe(nullptr, [&](bool p) { heard.push_back(p ? "pause" : "resume"); });
  // All four arrive within one frame, so the list heard shows that each change is passed on in
  // order, not just the final state.
  script->at[1] = {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
                   WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)};
  script->at[2] = {WindowEvent(SDL_WINDOWEVENT_CLOSE)};
  // The close pushed in frame 2 ends the run before a third update, far short of the 100 frames
  // allowed.
  EXPECT_EQ(SdlDriver(Hidden()).Run(e, 100), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  EXPECT_EQ(script->frame, 2) << "closing the window ends the run";
  EXPECT_TRUE(e.QuitRequested());
}

TEST(SdlDriver, WritesTheScreenshotOfTheAskedFrame) {
  Engine e;
  EventScript* script = e.CreateGameObject("Script")->AddComponent<EventScript>();
  SdlDriverSettings s = Hidden();
  // The process id keeps test runs going on at the same time from sharing one file.
  s.ScreenshotPath = ::testing::TempDir() + "driver_shot_" + std::to_string(::getpid()) + ".png";
  s.ScreenshotFrame = 3;
  // A picture left over from before would let the test pass with nothing written.
  std::remove(s.ScreenshotPath.c_str());
  // The asked frame is also the last of the run, so the picture has to be written before the
  // driver returns.
  EXPECT_EQ(SdlDriver(s).Run(e, 3), 0);
  EXPECT_EQ(script->frame, 3);
  PixelBuffer shot = PixelBuffer::LoadImageFile(s.ScreenshotPath);
  EXPECT_EQ(shot.Width, 96);
  EXPECT_EQ(shot.Height, 64);
  std::remove(s.ScreenshotPath.c_str());
}

}  // namespace
