/*
 * Tests the link between the application's pause events and the engine's tween library. Initialize
 * sets the library's capacities and default ease and subscribes to the two global events, and
 * Release in TearDown undoes this for the next test. Values are driven by whole frames, so a pause
 * shows up as a value that stands still.
 */
#include "game/core/TweenManager.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Events.h"

using namespace engine;
using Corvid::Events;
using Corvid::TweenManager;

namespace {

// The registry outlives every test: leave it as it was found.
struct TweenManagerTest : ::testing::Test {
  void TearDown() override { Corvid::TweenManager::Release(); }
};

}  // namespace

TEST_F(TweenManagerTest, ConfiguresTheLibraryAndPausesEverythingWhileInBackground) {
  Engine engine;
  TweenManager::Initialize(engine);
  TweenSystem& tweens = engine.GetService<TweenSystem>();
  EXPECT_EQ(tweens.Settings().TweenCapacity, 500);
  EXPECT_EQ(tweens.Settings().SequenceCapacity, 100);
  EXPECT_EQ(tweens.Settings().DefaultEase, Ease::Linear);

  float a = 0, b = 0;
  tweens.To([&] { return a; }, [&](float v) { a = v; }, 1, 1);
  // SetUpdate(true) makes this tween ignore the time scale, so a pause made through the time scale
  // alone would not stop it.
  tweens.To([&] { return b; }, [&](float v) { b = v; }, 1, 1).SetUpdate(true);
  // A quarter of a one-second tween from 0 to 1 gives 0.25 if the ease is linear. The paused frame
  // adds nothing, so the third frame ends at 0.5, not 0.75.
  engine.Frame(0.25f);
  EXPECT_FLOAT_EQ(a, 0.25f) << "linear by default";
  Events::ApplicationPaused.Call();
  engine.Frame(0.25f);
  EXPECT_FLOAT_EQ(b, 0.25f) << "time-independent tweens pause too";
  Events::ApplicationResumed.Call();
  engine.Frame(0.25f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweenManagerTest, ANewEngineTakesOverWithoutADuplicateSubscription) {
  LogCapture log;
  {
    Engine first;
    TweenManager::Initialize(first);
  }
  Events::ApplicationPaused.Call();  // the first engine is gone: nothing to pause, nothing touched

  Engine second;
  TweenManager::Initialize(second);
  // Initialize ran twice, yet each event has one handler and no duplicate was logged.
  EXPECT_EQ(Events::ApplicationPaused.SubscriberCount(), 1);
  EXPECT_EQ(Events::ApplicationResumed.SubscriberCount(), 1);
  EXPECT_EQ(log.Entries().size(), 0u);
  float a = 0;
  second.GetService<TweenSystem>().To([&] { return a; }, [&](float v) { a = v; }, 1, 1);
  Events::ApplicationPaused.Call();
  second.Frame(0.5f);
  EXPECT_EQ(a, 0);
}
