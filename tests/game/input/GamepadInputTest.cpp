/*
 * Feeds pad buttons, triggers and stick positions to an engine that holds one GamepadInput and
 * checks the requests and look angles that result. Buttons and triggers end in events noted by a
 * static recorder, and the right stick ends in InputController's rotation values for the frame.
 * The stick's shaping is a static function and is tested without an engine. As the pause flag and
 * the preference store are shared by the whole process, the fixture sets them before a test and
 * restores them after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/Events.h"
#include "game/core/Subscriptions.h"
#include "game/input/ControlSettings.h"
#include "game/input/GamepadInput.h"
#include "game/input/InputController.h"
#include "game/mission/GameManager.h"
#include "tests/support/InputReset.h"

using namespace Warden;
using Corvid::Events;
using engine::GamepadAxis;
using engine::GamepadButton;

namespace {

struct Requests {
  static inline std::vector<std::string> log;
  static void Fire() { log.push_back("fire"); }
  static void Jump() { log.push_back("jump"); }
  static void Crouch() { log.push_back("crouch"); }
  // The scheme raises the same event to start aiming and to stop, so both show up as this word.
  static void Aim() { log.push_back("aim"); }
  static void Pause() { log.push_back("pause"); }
  static void Resume() { log.push_back("resume"); }
};

struct Pad : ::testing::Test {
  engine::Engine engine;
  Corvid::Subscriptions subscriptions;
  std::unique_ptr<engine::PreferenceStore> previous =
      engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
  GamepadInput* pad = nullptr;

  Pad() {
    GameManager::SetIsGamePaused(false);
    test::ResetInput();
    Requests::log.clear();
    subscriptions.Add(Events::FireRequested, &Requests::Fire);
    subscriptions.Add(Events::JumpRequested, &Requests::Jump);
    subscriptions.Add(Events::CrouchRequested, &Requests::Crouch);
    subscriptions.Add(Events::AimActivateRequested, &Requests::Aim);
    subscriptions.Add(Events::GamePauseRequested, &Requests::Pause);
    subscriptions.Add(Events::GameResumeRequested, &Requests::Resume);
    pad = engine.CreateGameObject("Input")->AddComponent<GamepadInput>();
    // The pad is connected and a frame run before the test body starts, so a test's first input
    // comes from a pad already present.
    Feed().PadConnected("Test pad", true);
    Frame();
  }
  ~Pad() override {
    GameManager::SetIsGamePaused(false);
    engine::PreferenceStore::SetCurrent(std::move(previous));
  }
  engine::InputFeed& Feed() { return engine.GetService<engine::Input>().Feed(); }
  void Frame() { engine.Frame(1.0f / 60); }
  // Press and release get a frame each, so a tap leaves the button up and can be repeated at once.
  void Tap(GamepadButton b) {
    Feed().PadButton(b, true);
    Frame();
    Feed().PadButton(b, false);
    Frame();
  }
  std::vector<std::string> Take() { return std::exchange(Requests::log, {}); }
};

using Log = std::vector<std::string>;

TEST(PadStick, RestsInsideTheDeadZoneAndRisesAlongTheCurveToFullAtTheEdge) {
  struct Case {
    engine::Vector2 raw;
    engine::Vector2 want;
  };
  // The zone is 0.2 and the exponent 2. Length decides, not the single axis: (0.15, 0.1) is about
  // 0.18 long and gives zero. For 0.6 the travel is (0.6 - 0.2) / (1 - 0.2) = 0.5, squared 0.25.
  // (0.8, 0.8) is about 1.13 long, is cut to 1 and leaves 0.7071 on each axis.
  const Case cases[] = {
      {{0.15f, 0.1f}, {0, 0}},             // a worn stick's wobble
      {{1, 0}, {1, 0}},                    // full tilt
      {{0, -0.6f}, {0, -0.25f}},           // half the travel past the zone, squared
      {{0.8f, 0.8f}, {0.7071f, 0.7071f}},  // past the edge on a diagonal: clipped to full, direction kept
  };
  for (const Case& c : cases) {
    const engine::Vector2 got = GamepadInput::Shape(c.raw, 0.2f, 2);
    EXPECT_NEAR(got.x, c.want.x, 1e-3f) << c.raw.x << "," << c.raw.y;
    EXPECT_NEAR(got.y, c.want.y, 1e-3f) << c.raw.x << "," << c.raw.y;
  }
}

TEST_F(Pad, TheRightStickTurnsAtTheStoredRateTimesTheFrameTimeWithInvertY) {
  ControlSettings s;
  s.PadSensitivity = 240;
  s.InvertY = true;
  s.Save();
  Feed().PadAxis(GamepadAxis::RightX, 1);
  Frame();
  EXPECT_TRUE(InputController::IsLookDistance());
  EXPECT_NEAR(InputController::HorizontalRotation(), 240.0f / 60, 1e-3f) << "degrees per second at full tilt";
  // The stick has not moved, so the frame time alone doubles the turn, from 240 / 60 = 4 degrees
  // to 240 / 30 = 8.
  engine.Frame(1.0f / 30);
  EXPECT_NEAR(InputController::HorizontalRotation(), 240.0f / 30, 1e-3f) << "a long frame turns further: a rate";
  // The horizontal axis is let go first, leaving the vertical one alone to turn the view.
  Feed().PadAxis(GamepadAxis::RightX, 0);
  Feed().PadAxis(GamepadAxis::RightY, 1);
  Frame();
  EXPECT_NEAR(InputController::VerticalRotation(), -240.0f / 60, 1e-3f) << "inverted";
}

TEST_F(Pad, ButtonsAndTriggersRaiseTheSoldiersRequests) {
  Tap(GamepadButton::A);
  Tap(GamepadButton::B);
  EXPECT_EQ(Take(), (Log{"jump", "crouch"}));
  // A pull of 0.8 is enough to count as held. Two frames with it give two requests, and the frame
  // after the release gives none.
  Feed().PadAxis(GamepadAxis::RightTrigger, 0.8f);
  Frame();
  Frame();
  Feed().PadAxis(GamepadAxis::RightTrigger, 0);
  Frame();
  EXPECT_EQ(Take(), (Log{"fire", "fire"})) << "held fires every frame";

  // The left trigger aims while held: a request on the pull, another on the let-go while aiming.
  Feed().PadAxis(GamepadAxis::LeftTrigger, 1);
  Frame();
  // No soldier is set up here to answer the aim request, so the test reports aiming itself. The
  // let-go asks again because aiming is on by then.
  Events::PlayerAimActivated.Call();
  Frame();
  Feed().PadAxis(GamepadAxis::LeftTrigger, 0);
  Frame();
  EXPECT_EQ(Take(), (Log{"aim", "aim"}));
  Events::PlayerAimDeactivated.Call();
}

TEST_F(Pad, StartPausesAndResumes) {
  Tap(GamepadButton::Start);
  EXPECT_EQ(Take(), (Log{"pause"}));
  // The pause request does not set the flag here. Once the test sets it, the same button asks to
  // resume.
  GameManager::SetIsGamePaused(true);
  Tap(GamepadButton::Start);
  EXPECT_EQ(Take(), (Log{"resume"}));
}

TEST_F(Pad, APadPulledOutWhileInUsePausesAndOneThatWasNotDoesNot) {
  // Any pad press will do to make the pad the device in use. This one adds nothing to the recorded
  // list.
  Tap(GamepadButton::X);
  Feed().PadDisconnected();
  Frame();
  EXPECT_EQ(Take(), (Log{"pause"}));

  Feed().PadConnected("Test pad", true);
  Frame();
  // The pad is back, but the key press makes the keyboard the last device used, so losing the pad
  // must not interrupt the game.
  Feed().KeyDown(engine::KeyCode::W);  // the keyboard is what the player uses
  Frame();
  Feed().PadDisconnected();
  Frame();
  EXPECT_TRUE(Take().empty());
}

}  // namespace
