/*
 * Checks when coroutines started by a behaviour resume. Host's routines push a number at each
 * stage, so the marks show how far a routine has come after a given count of frames. A routine
 * runs at once up to its first wait, and the frames stepped by the fixture then carry it on.
 * Stopping, deactivating the object and destroying it each have to end the routine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/FrameSteps.h"

using namespace engine;

namespace {

struct Host : Behaviour {
  std::vector<int> marks;
  Routine Waits() {
    marks.push_back(1);
    co_await NextFrame{};
    marks.push_back(2);
    co_await Seconds{0.05f};
    marks.push_back(3);
    co_await RealSeconds{0.05f};
    marks.push_back(4);
  }
  Routine Child() {
    marks.push_back(10);
    co_await NextFrame{};
    marks.push_back(11);
  }
  Routine Parent() {
    co_await Child();
    marks.push_back(12);
  }
  Routine AtEnd(int frameMark) {
    co_await EndOfFrame{};
    marks.push_back(frameMark);
  }
  Routine Forever() {
    // Leaves one mark at the start and one per frame after that, and never ends by itself, so only
    // an outside stop can halt the count.
    for (;;) {
      marks.push_back(0);
      co_await NextFrame{};
    }
  }
};

struct Routines : ::testing::Test {
  Engine e;
  Host* host = e.CreateGameObject("h")->AddComponent<Host>();
  void Frames(int n, float dt = 0.02f) { test::StepFrames(e, n, dt); }
};

}  // namespace

TEST_F(Routines, RunAtOnceThenWaitFramesAndSeconds) {
  host->StartRoutine(host->Waits());
  EXPECT_EQ(host->marks, (std::vector<int>{1}));
  Frames(1);
  EXPECT_EQ(host->marks, (std::vector<int>{1, 2}));
  Frames(2);
  EXPECT_EQ(host->marks.size(), 2u) << "0.04 s of 0.05";
  // The wait began in the first frame; this third frame after it brings the time to 0.06 s, past
  // 0.05.
  Frames(1);
  EXPECT_EQ(host->marks.back(), 3);
}

TEST_F(Routines, ScaledWaitsFreezeAtTimeScaleZeroRealOnesDoNot) {
  host->StartRoutine(host->Waits());
  Frames(4);
  ASSERT_EQ(host->marks.back(), 3);
  e.GetTime().SetTimeScale(0);
  // Three frames give 0.06 s of real time, enough for RealSeconds although scaled time stands
  // still.
  Frames(3);
  EXPECT_EQ(host->marks.back(), 4);
  host->marks.clear();
  host->StartRoutine(host->Waits());
  Frames(20);
  // NextFrame counts frames and not time, so mark 2 still appears while paused.
  EXPECT_EQ(host->marks, (std::vector<int>{1, 2})) << "Seconds never end while paused";
}

TEST_F(Routines, NestedRoutineResumesItsParent) {
  host->StartRoutine(host->Parent());
  EXPECT_EQ(host->marks, (std::vector<int>{10}));
  Frames(1);
  // The child's end resumes the parent in the same frame, so 12 needs no extra frame.
  EXPECT_EQ(host->marks, (std::vector<int>{10, 11, 12}));
}

TEST_F(Routines, EndOfFrameRunsInTheSameFrame) {
  host->StartRoutine(host->AtEnd(5));
  EXPECT_TRUE(host->marks.empty());
  Frames(1);
  EXPECT_EQ(host->marks, (std::vector<int>{5}));
}

TEST_F(Routines, StopByHandleAndByDeactivation) {
  RoutineHandle h = host->StartRoutine(host->Forever());
  Frames(2);
  EXPECT_EQ(host->marks.size(), 3u);
  host->StopRoutine(h);
  EXPECT_FALSE(h);
  Frames(2);
  EXPECT_EQ(host->marks.size(), 3u);
  host->StartRoutine(host->Forever());
  host->gameObject()->SetActive(false);
  host->gameObject()->SetActive(true);
  Frames(2);
  // Three old marks plus the one made when the second routine started; switching the object back
  // on does not revive it.
  EXPECT_EQ(host->marks.size(), 4u) << "deactivation stopped it";
  EXPECT_EQ(e.Routines().Count(), 0u);
}

TEST_F(Routines, OwnerDestroyedEndsItsRoutines) {
  host->StartRoutine(host->Forever());
  e.Destroy(host->gameObject());
  Frames(2);
  EXPECT_EQ(e.Routines().Count(), 0u);
}
