/*
 * Checks the input service from the reading side. Tests queue raw device events on `feed`, run a
 * frame to publish them, then query `input`, so a read taken before that frame still shows the old
 * state. Edges, deltas, scroll and typed text last a single frame, which makes the number of
 * Frame() calls between a feed and a check part of what is tested. GoogleTest builds a new
 * fixture, and so a new engine, for every test, and no held key or half-moved axis carries over.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"

using namespace engine;

namespace {

// An engine whose input is fed directly, one 0.1 s frame at a time.
struct InputFixture : ::testing::Test {
  // Must stay the first member: members are initialised in declaration order, and the two
  // references below are obtained from this engine.
  Engine engine;
  Input& input = engine.GetService<Input>();
  InputFeed& feed = input.Feed();
  void Frame(float seconds = 0.1f) { engine.Frame(seconds); }
};

}  // namespace

TEST_F(InputFixture, KeyEdgesLastOneFrame) {
  feed.KeyDown(KeyCode::W);
  feed.KeyDown(KeyCode::W);  // auto-repeat is not a second press
  Frame();
  EXPECT_TRUE(input.GetKey(KeyCode::W));
  EXPECT_TRUE(input.GetKeyDown(KeyCode::W));
  EXPECT_TRUE(input.AnyKey());
  EXPECT_TRUE(input.AnyKeyDown());
  Frame();
  EXPECT_TRUE(input.GetKey(KeyCode::W));
  EXPECT_FALSE(input.GetKeyDown(KeyCode::W));
  EXPECT_FALSE(input.AnyKeyDown());
  feed.KeyUp(KeyCode::W);
  Frame();
  EXPECT_FALSE(input.GetKey(KeyCode::W));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::W));
  Frame();
  EXPECT_FALSE(input.GetKeyUp(KeyCode::W));
  EXPECT_FALSE(input.AnyKey());
}

// The two edges are recorded separately from the held state, so one frame can report both a press
// and a release while the key reads as up, its state at the end of the queue.
TEST_F(InputFixture, PressAndReleaseBetweenFramesReadsBothEdgesButNotHeld) {
  feed.KeyDown(KeyCode::G);
  feed.KeyUp(KeyCode::G);
  feed.MouseButton(1, true);
  feed.MouseButton(1, false);
  Frame();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::G));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::G));
  EXPECT_FALSE(input.GetKey(KeyCode::G));
  EXPECT_TRUE(input.GetMouseButtonDown(1));
  EXPECT_TRUE(input.GetMouseButtonUp(1));
  EXPECT_FALSE(input.GetMouseButton(1));
}

TEST_F(InputFixture, NothingFedIsVisibleBeforeTheNextFrame) {
  Frame();
  feed.KeyDown(KeyCode::Space);
  feed.MouseMove({5, 5});
  // No Frame() has run since the feed, so the key and the motion are still queued.
  EXPECT_FALSE(input.GetKey(KeyCode::Space));
  EXPECT_EQ(input.MouseDelta(), Vector2(0));
}

TEST_F(InputFixture, KeysByNameMatchKeyCodes) {
  feed.KeyDown(KeyCode::LeftShift);
  feed.KeyDown(KeyCode::Alpha3);
  feed.KeyDown(KeyCode::F12);
  Frame();
  EXPECT_TRUE(input.GetKey("left shift"));
  EXPECT_TRUE(input.GetKeyDown("3"));
  EXPECT_TRUE(input.GetKey("f12"));
  EXPECT_FALSE(input.GetKey("right shift"));
  // The loop skips value 0 and stops before the end marker Count. Two keys sharing a name would
  // fail here, since Find gives back a single code for it.
  for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i) {
    auto key = static_cast<KeyCode>(i);
    EXPECT_EQ(KeyNames::Find(KeyNames::NameOf(key)), key) << KeyNames::NameOf(key);
  }
}

TEST_F(InputFixture, UnknownNamesLogOnceAndReadNothing) {
  LogCapture log;
  Frame();
  EXPECT_FALSE(input.GetKey("hyperspace"));
  // Asks for the same name through another query. The count of 1 below shows that the two methods
  // share one record of names already reported.
  EXPECT_FALSE(input.GetKeyDown("hyperspace"));
  EXPECT_EQ(input.GetAxis("Strafe"), 0);
  EXPECT_EQ(input.GetAxisRaw("horizontal"), 0);  // names are case-sensitive
  EXPECT_FALSE(input.GetMouseButton(7));
  EXPECT_EQ(log.Count("unknown key name \"hyperspace\""), 1);
  EXPECT_EQ(log.Count("unknown axis \"Strafe\""), 1);
  EXPECT_EQ(log.Count("unknown axis \"horizontal\""), 1);
  EXPECT_EQ(log.Count("unknown mouse button \"7\""), 1);
  // Five failed reads but four distinct names, hence four errors.
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

TEST_F(InputFixture, MouseDeltaIsPerFrameAndAccumulates) {
  // Sets the starting point, and the next frame uses up its delta. The two relative moves then add
  // up to (3+1, -2+4) = (4, 2) and end at (104, 52).
  feed.MouseMoveTo({100, 50});
  Frame();
  feed.MouseMove({3, -2});
  feed.MouseMove({1, 4});
  Frame();
  EXPECT_EQ(input.MousePosition(), Vector2(104, 52));
  EXPECT_EQ(input.MouseDelta(), Vector2(4, 2));
  // Mouse axes are the frame's delta times 0.1, with no smoothing: 4 gives 0.4, and the -10
  // further down gives -1.0.
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 0.4f);
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse Y"), 0.2f);
  // Locked cursor: the driver reports motion while the pointer stays put.
  feed.MouseMotion({104, 52}, {-10, 0});
  feed.Scroll({0, 1});
  Frame();
  EXPECT_EQ(input.MousePosition(), Vector2(104, 52));
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), -1.0f);
  EXPECT_EQ(input.MouseScrollDelta(), Vector2(0, 1));
  // A frame with no mouse events must clear delta and scroll instead of repeating them.
  Frame();
  EXPECT_EQ(input.GetAxis("Mouse X"), 0);
  EXPECT_EQ(input.MouseScrollDelta(), Vector2(0));
}

TEST_F(InputFixture, MovementAxesSmoothTowardTheKeysAndBack) {
  feed.KeyDown(KeyCode::D);
  Frame();  // 3 units/s for 0.1 s
  EXPECT_NEAR(input.GetAxis("Horizontal"), 0.3f, 1e-5);
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1);
  // Ten more steps of 0.3 would add 3.0, so the value has to be clamped.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.0f);  // never past 1
  feed.KeyUp(KeyCode::D);
  // Release pulls the axis back at the same rate, 1.0 - 0.3 = 0.7, while the raw axis drops to 0
  // at once.
  Frame();
  EXPECT_NEAR(input.GetAxis("Horizontal"), 0.7f, 1e-5);
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0);
  // From 0.7 the axis reaches 0 on the third step; the remaining frames show that it rests at
  // exactly 0 and does not swing to the other side.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(input.GetAxis("Horizontal"), 0);
}

TEST_F(InputFixture, ReversingSnapsThroughZero) {
  feed.KeyDown(KeyCode::UpArrow);
  for (int i = 0; i < 5; ++i) Frame();
  feed.KeyUp(KeyCode::UpArrow);
  feed.KeyDown(KeyCode::S);
  // The axis stood at 1 after five frames. Reversing restarts it from 0, giving -0.3; without the
  // snap it would read 1 - 0.3 = 0.7.
  Frame();
  EXPECT_NEAR(input.GetAxis("Vertical"), -0.3f, 1e-5);
  EXPECT_EQ(input.GetAxisRaw("Vertical"), -1);
  // Both directions at once cancel and fall back by gravity.
  feed.KeyDown(KeyCode::W);
  // S is still held, so W cancels it: the raw value is 0 and the axis climbs from -0.3 by 0.3 to
  // 0.
  Frame();
  EXPECT_EQ(input.GetAxisRaw("Vertical"), 0);
  EXPECT_NEAR(input.GetAxis("Vertical"), 0.0f, 1e-5);
}

TEST_F(InputFixture, AxesMoveWhileTimeIsStopped) {
  // The axis still moves its full 0.3 per frame, so smoothing has to use unscaled time; otherwise
  // menus in a paused game would get no axis input.
  engine.GetTime().SetTimeScale(0);
  feed.KeyDown(KeyCode::A);
  Frame();
  EXPECT_NEAR(input.GetAxis("Horizontal"), -0.3f, 1e-5);
}

TEST_F(InputFixture, FingersAreSeparatePointersThroughTheirPhases) {
  feed.FingerDown(1, {10, 10});
  feed.FingerDown(2, {200, 50});
  Frame();
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).FingerId, 1);
  EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(1).Position, Vector2(200, 50));

  feed.FingerMove(1, {15, 12});
  feed.FingerMove(1, {20, 20});
  // Both moves of finger 1 merge into one touch whose delta runs from last frame's position: (20,
  // 20) - (10, 10). Finger 2 had no event and is still listed, as Stationary.
  Frame();
  EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).DeltaPosition, Vector2(10, 10));
  EXPECT_EQ(input.GetTouch(1).Phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(1).DeltaPosition, Vector2(0));

  feed.FingerUp(2, {205, 50});
  feed.FingerCancel(1);
  // Lifted and cancelled fingers stay listed for this one frame so that their last phase can be
  // read. Indices keep the order of touching down, not of lifting.
  Frame();
  EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Canceled);
  EXPECT_EQ(input.GetTouch(1).Phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(1).Position, Vector2(205, 50));
  Frame();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputFixture, TapBetweenFramesShowsBeganThenEnded) {
  feed.FingerDown(4, {30, 30});
  feed.FingerUp(4, {31, 30});
  feed.FingerDown(4, {60, 60});  // a second tap of the same finger waits its turn
  feed.FingerUp(4, {60, 60});
  std::vector<TouchPhase> seen;
  // Each phase takes a frame of its own, so two taps need four frames. The fifth shows that
  // nothing is repeated or left over.
  for (int i = 0; i < 5; ++i) {
    Frame();
    for (const Touch& t : input.Touches()) seen.push_back(t.Phase);
  }
  EXPECT_EQ(seen,
            (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}));
}

TEST_F(InputFixture, MouseActsAsOneFingerWhenSwitchedOn) {
  input.SetMouseActsAsFinger(true);
  feed.MouseMoveTo({40, 40});
  feed.MouseButton(0, true);
  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).FingerId, Input::MouseFingerId);
  EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Began);
  EXPECT_TRUE(input.GetMouseButton(0));  // still a mouse too
  feed.MouseMoveTo({50, 45});
  Frame();
  EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).DeltaPosition, Vector2(10, 5));
  feed.MouseButton(0, false);
  Frame();
  EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Ended);
  // The right button and plain motion never touch.
  feed.MouseButton(1, true);
  feed.MouseMove({5, 5});
  Frame();
  Frame();
  EXPECT_EQ(input.TouchCount(), 0);
  // Switched off mid-drag: the finger does not stay down for ever.
  feed.MouseButton(0, true);
  Frame();
  // The button is still held here, so no release will come to end the touch; switching off has to
  // cancel it, and it is gone one frame later.
  input.SetMouseActsAsFinger(false);
  Frame();
  EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Canceled);
  Frame();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputFixture, MouseIsNoFingerByDefault) {
  feed.MouseButton(0, true);
  Frame();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputFixture, ReleaseAllLetsGoOfEverythingHeld) {
  feed.KeyDown(KeyCode::W);
  feed.MouseButton(0, true);
  feed.FingerDown(3, {1, 1});
  Frame();
  // Takes effect at the next frame like other feed calls. Keys and buttons then report an ordinary
  // release edge, but fingers report Canceled and not Ended, so the game does not take it for a
  // tap.
  feed.ReleaseAll();
  Frame();
  EXPECT_FALSE(input.GetKey(KeyCode::W));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::W));
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Canceled);
  EXPECT_FALSE(input.AnyKey());
}

TEST_F(InputFixture, BadFeedIsLoggedAndIgnored) {
  LogCapture log;
  feed.FingerUp(9, {0, 0});
  feed.KeyDown(KeyCode::Count);
  Frame();
  EXPECT_EQ(input.TouchCount(), 0);
  // An index out of range logs an error and yields a touch with FingerId -1, so callers can read
  // the result without checking for null.
  EXPECT_EQ(input.GetTouch(0).FingerId, -1);
  EXPECT_EQ(log.Count("finger 9 lifted without touching down"), 1);
  EXPECT_TRUE(log.Contains("is not a key"));
  EXPECT_TRUE(log.Contains("touch index 0 is out of range"));
}

TEST_F(InputFixture, TextAndCursorState) {
  feed.TextInput("h");
  // Text fed within one frame is joined in order, and the next frame empties it. The second piece
  // is more than one byte in UTF-8 and must come through whole.
  feed.TextInput("é");
  Frame();
  EXPECT_EQ(input.InputString(), "hé");
  Frame();
  EXPECT_EQ(input.InputString(), "");
  input.SetCursorLockState(CursorLockMode::Locked);
  input.SetCursorVisible(false);
  Frame();
  EXPECT_EQ(input.CursorLockState(), CursorLockMode::Locked);
  EXPECT_FALSE(input.CursorVisible());
}
