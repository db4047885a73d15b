/*
 * Feeds raw key and mouse events to an engine that holds one DesktopInput, runs frames, and checks
 * what comes out. Results leave the scheme by two ways: one-off requests go out as events, which
 * the subscribed recorder turns into a list of words, while movement and look are read from
 * InputController's static values. Fed input shows its effect once a frame has run, so the tests
 * go feed, frame, check. The pause flag, the recorder's list and the current preference store
 * outlive a single test, so the fixture sets them up on entry and puts the flag and the store back
 * on exit.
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
#include "game/input/DesktopInput.h"
#include "game/input/InputController.h"
#include "game/mission/GameManager.h"
#include "tests/support/InputReset.h"

using namespace Warden;
using Corvid::Events;
using engine::KeyCode;

namespace {

// Records the requests in the order they were raised.
struct Requests {
  // Static because the handlers are plain functions with no object to write to. The list is
  // therefore shared by the tests and has to be emptied before each one.
  static inline std::vector<std::string> log;
  static void Fire() { log.push_back("fire"); }
  static void Jump() { log.push_back("jump"); }
  static void Pause() { log.push_back("pause"); }
  static void Resume() { log.push_back("resume"); }
  static void ChooseStart() { log.push_back("choose start"); }
  static void ChooseFinish() { log.push_back("choose finish"); }
  static void GrenadeStart() { log.push_back("grenade start"); }
  static void GrenadeFinish() { log.push_back("grenade finish"); }
  static void Swap(int slot) { log.push_back("swap " + std::to_string(slot)); }
};

// Owns the engine, the event subscriptions and the swapped preference store for one test. The
// component is added last in the constructor, after the store is swapped and the recorder
// subscribed, so whatever it reads from the preferences comes from the in-memory store.
struct Desktop : ::testing::Test {
  engine::Engine engine;
  Corvid::Subscriptions subscriptions;
  DesktopInput* input = nullptr;

  std::unique_ptr<engine::PreferenceStore> previous =
      engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());

  Desktop() {
    // Static state may still hold what an earlier test left, so it is cleared before the component
    // exists.
    GameManager::SetIsGamePaused(false);
    test::ResetInput();
    Requests::log.clear();
    subscriptions.Add(Events::FireRequested, &Requests::Fire);
    subscriptions.Add(Events::JumpRequested, &Requests::Jump);
    subscriptions.Add(Events::GamePauseRequested, &Requests::Pause);
    subscriptions.Add(Events::WeaponChooseStartRequest, &Requests::ChooseStart);
    subscriptions.Add(Events::WeaponChooseFinishRequest, &Requests::ChooseFinish);
    subscriptions.Add(Events::GrenadeStartThrowRequest, &Requests::GrenadeStart);
    subscriptions.Add(Events::GrenadeFinishThrowRequest, &Requests::GrenadeFinish);
    subscriptions.Add(Events::SwapWeaponRequested, &Requests::Swap);
    input = engine.CreateGameObject("Input")->AddComponent<DesktopInput>();
  }
  ~Desktop() override {
    // Some tests end with the game still paused, and the flag would carry over into the next one.
    GameManager::SetIsGamePaused(false);
    engine::PreferenceStore::SetCurrent(std::move(previous));
  }
  engine::Input& Devices() { return engine.GetService<engine::Input>(); }
  engine::InputFeed& Feed() { return Devices().Feed(); }
  void Frame() { engine.Frame(1.0f / 60); }
  // Hands over the list and leaves it empty, so a check covers just the requests raised since the
  // one before.
  std::vector<std::string> Take() { return std::exchange(Requests::log, {}); }
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(Desktop, PausedFramesZeroTheLookAndFreezeMovementAndButtons) {
  Feed().KeyDown(KeyCode::W);
  Feed().MouseMove({10, 5});
  Frame();
  EXPECT_GT(InputController::VerticalMovement(), 0);
  EXPECT_FLOAT_EQ(InputController::VerticalRotation(), 5 * ControlSettings().MouseSensitivity);
  // Kept from the running frame: the paused frame must leave exactly this value, neither zeroing
  // nor updating it.
  const float moving = InputController::VerticalMovement();
  GameManager::SetIsGamePaused(true);
  Feed().MouseMove({10, 5});
  // A press made during the pause must not turn into a jump request.
  Feed().KeyDown(KeyCode::Space);
  Frame();
  EXPECT_FLOAT_EQ(InputController::VerticalRotation(), 0);
  EXPECT_FLOAT_EQ(InputController::HorizontalRotation(), 0);
  EXPECT_FLOAT_EQ(InputController::VerticalMovement(), moving);
  EXPECT_EQ(Take(), Log{});
}

TEST_F(Desktop, TheOpenChooserZeroesTheLookAndBlocksButtonsButNotMovement) {
  Feed().KeyDown(KeyCode::P);
  Frame();
  EXPECT_EQ(Take(), Log{"choose start"});
  EXPECT_TRUE(input->isWeaponChoose);
  EXPECT_EQ(Devices().CursorLockState(), engine::CursorLockMode::None);
  Feed().KeyDown(KeyCode::W);
  Feed().KeyDown(KeyCode::Space);
  // Escape is held back as well: an open chooser lets no pause request through.
  Feed().KeyDown(KeyCode::Escape);
  Feed().MouseButton(0, true);
  Feed().MouseMove({10, 5});
  Frame();
  EXPECT_EQ(Take(), Log{});
  EXPECT_FLOAT_EQ(InputController::VerticalRotation(), 0);
  EXPECT_GT(InputController::VerticalMovement(), 0);
  Feed().KeyUp(KeyCode::P);
  Frame();
  // Two frames follow the release. The first closes the chooser and already fires for the held
  // mouse button, the second fires again, which gives one finish and two fires. Space is still
  // down too, but its press belongs to an earlier frame, so no late jump appears.
  Frame();
  EXPECT_EQ(Take(), (Log{"choose finish", "fire", "fire"})) << "closed once; the held button fires every frame";
}

TEST_F(Desktop, DigitKeysAskForTheSlotBeforeThemAndZeroForNone) {
  Feed().KeyDown(KeyCode::Alpha0);
  Feed().KeyDown(KeyCode::Alpha3);
  Frame();
  // The slot is the digit minus one: 3 asks for slot 2 and 0 asks for -1, the value for no slot.
  EXPECT_EQ(Take(), (Log{"swap -1", "swap 2"}));
}

TEST_F(Desktop, AGrenadeKeyPressedAndReleasedInOneFrameOnlyStartsTheThrow) {
  Feed().KeyDown(KeyCode::G);
  Feed().KeyUp(KeyCode::G);
  Frame();
  // The release is in the same frame as the press, and the start wins: no finish is raised for it.
  // With a frame between the two, as below, both requests come.
  EXPECT_EQ(Take(), Log{"grenade start"});
  Feed().KeyDown(KeyCode::G);
  Frame();
  Feed().KeyUp(KeyCode::G);
  Frame();
  EXPECT_EQ(Take(), (Log{"grenade start", "grenade finish"}));
}

TEST_F(Desktop, RequestsOfOneFrameComeInTheirFixedOrder) {
  Feed().KeyDown(KeyCode::Escape);
  Feed().KeyDown(KeyCode::Space);
  Feed().MouseButton(0, true);
  Frame();
  // The pause request does not hold back the jump and fire of its frame. Nothing here answers it
  // by setting the pause flag, so the game still counts as running.
  EXPECT_EQ(Take(), (Log{"pause", "jump", "fire"}));
}

// The cursor itself is the scheme's CursorRule's business (the mission scene tests show it).
TEST_F(Desktop, WhilePausedOnlyThePauseKeyCountsAndItAsksToResume) {
  // Subscribed here and not in the fixture, so the other tests do not record resume requests.
  subscriptions.Add(Events::GameResumeRequested, &Requests::Resume);
  GameManager::SetIsGamePaused(true);
  Feed().KeyDown(KeyCode::Escape);
  Feed().KeyDown(KeyCode::Space);
  Frame();
  GameManager::SetIsGamePaused(false);
  EXPECT_EQ(Take(), Log{"resume"}) << "no pause request and no jump";
}

TEST_F(Desktop, MouseLookIsTheStoredDegreesPerCountOnBothAxesWithAimFactorAndInvertY) {
  struct Case {
    float sensitivity, aimFactor;
    bool invert, aiming;
    float wantX, wantY;  // degrees for a move of (10, 4) pixels
  };
  // The wanted angle is pixels times sensitivity, times the aim factor while aiming, with the
  // vertical sign turned by invert. Second row: 10 * 0.2 * 0.5 = 1.0 and 4 * 0.2 * 0.5 = 0.4. Last
  // row: 10 * 0.5 * 0.25 = 1.25 and 4 * 0.5 * 0.25 = 0.5, negated. The first and third rows carry
  // an aim factor that must have no effect, since they do not aim.
  const Case cases[] = {
      {0.05f, 0.5f, false, false, 0.5f, 0.2f},
      {0.2f, 0.5f, false, true, 1.0f, 0.4f},
      {0.05f, 0.5f, true, false, 0.5f, -0.2f},
      {0.5f, 0.25f, true, true, 1.25f, -0.5f},
  };
  for (const Case& c : cases) {
    ControlSettings settings;
    settings.MouseSensitivity = c.sensitivity;
    settings.MouseAimFactor = c.aimFactor;
    settings.InvertY = c.invert;
    settings.Save();  // takes effect in the running scheme at once
    (c.aiming ? Events::PlayerAimActivated : Events::PlayerAimDeactivated).Call();
    Feed().MouseMove({10, 4});
    Frame();
    EXPECT_TRUE(InputController::IsLookDistance());
    EXPECT_NEAR(InputController::HorizontalRotation(), c.wantX, 1e-5f) << c.sensitivity << " aiming " << c.aiming;
    EXPECT_NEAR(InputController::VerticalRotation(), c.wantY, 1e-5f) << c.sensitivity << " invert " << c.invert;
  }
  // The last case leaves aiming on, so it is ended here.
  Events::PlayerAimDeactivated.Call();
}

TEST_F(Desktop, StoredSensitivitiesOutsideTheirRangeAreHeldToIt) {
  // Written straight to the store, past ControlSettings, so that Load is what has to pull 40 down
  // to the maximum and -3 up to the minimum.
  engine::PreferenceStore::Current().SetFloat(ControlSettings::MouseSensitivityKey, 40);
  engine::PreferenceStore::Current().SetFloat(ControlSettings::MouseAimFactorKey, -3);
  const ControlSettings s = ControlSettings::Load();
  EXPECT_FLOAT_EQ(s.MouseSensitivity, ControlSettings::MaxMouseSensitivity);
  EXPECT_FLOAT_EQ(s.MouseAimFactor, ControlSettings::MinAimFactor);
}

TEST_F(Desktop, AClickShorterThanAFrameStillFiresOnce) {
  Feed().MouseButton(0, true);
  Feed().MouseButton(0, false);
  Frame();
  // The button is already up before the first frame runs. The press must count in that frame, and
  // this second one must add nothing.
  Frame();
  EXPECT_EQ(Take(), Log{"fire"});
}
