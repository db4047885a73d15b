/*
 * Drives focus, pause and scene-load notifications through a real engine and checks which events
 * are raised and what happens to the time scale. The fixture subscribes its counter before it
 * creates the manager, so the counts start from zero with the manager's first event. A final test
 * covers a separate component that applies a target frame rate.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/core/ApplicationManager.h"
#include "game/core/ApplicationManagerLoader.h"
#include "game/core/DesiredFrameRate.h"
#include "game/core/Events.h"
#include "game/core/Subscriptions.h"

using namespace Corvid;

namespace {

// Counts the three events the manager raises, for the test's lifetime.
struct EventCounter {
  int paused = 0, resumed = 0, loaded = 0;
  void OnPaused() { ++paused; }
  void OnResumed() { ++resumed; }
  void OnLoaded() { ++loaded; }
  Subscriptions subscriptions;
  EventCounter() {
    subscriptions.Add(Events::ApplicationPaused, this, &EventCounter::OnPaused);
    subscriptions.Add(Events::ApplicationResumed, this, &EventCounter::OnResumed);
    subscriptions.Add(Events::SceneLoaded, this, &EventCounter::OnLoaded);
  }
};

// Members are built in the order written: the manager is created on e, so e has to come first.
struct ApplicationManagerTest : ::testing::Test {
  engine::Engine e;
  EventCounter events;
  ApplicationManager* manager = ApplicationManagerLoader::Initialize(e);
  engine::Time& time = e.GetTime();
};

}  // namespace

TEST_F(ApplicationManagerTest, LivesOnItsOwnPersistentObject) {
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->gameObject()->Name, "ApplicationManager");
  EXPECT_EQ(manager->gameObject()->GetScene(), &e.Scenes().PersistentScene());
  EXPECT_FALSE(manager->isNeedToChangeTimeScale);
}

TEST_F(ApplicationManagerTest, WithoutTheFlagTheTimeScaleIsLeftAlone) {
  time.SetTimeScale(0);  // a mission paused by the player stays frozen
  e.NotifyFocus(false);
  e.NotifyPause(true);
  e.NotifyPause(false);
  e.NotifyFocus(true);
  EXPECT_EQ(time.TimeScale(), 0.0f);
  time.SetTimeScale(1);
  e.NotifyPause(true);
  EXPECT_EQ(time.TimeScale(), 1.0f);
  // The focus loss and the two NotifyPause(true) calls make 3; one return from pause and one
  // return of focus make 2.
  EXPECT_EQ(events.paused, 3);  // focus loss and pause each raise their own
  EXPECT_EQ(events.resumed, 2);
}

TEST_F(ApplicationManagerTest, WithTheFlagComingBackAlwaysSetsScaleOne) {
  manager->isNeedToChangeTimeScale = true;
  e.NotifyPause(true);
  EXPECT_EQ(time.TimeScale(), 0.0f);
  e.NotifyPause(false);
  EXPECT_EQ(time.TimeScale(), 1.0f);
  // Coming back writes 1 instead of restoring the earlier value, so this 0 is lost.
  time.SetTimeScale(0);  // the mission's own pause
  e.NotifyFocus(false);
  e.NotifyFocus(true);
  EXPECT_EQ(time.TimeScale(), 1.0f);
  EXPECT_EQ(events.paused, 2);
  EXPECT_EQ(events.resumed, 2);
}

TEST_F(ApplicationManagerTest, EverySceneLoadRaisesSceneLoaded) {
  e.Scenes().Register(0, "Menu", [](engine::Scene&) {});
  e.Scenes().Register(1, "City", [](engine::Scene&) {});
  e.Scenes().LoadScene(0);
  e.Frame(0.02f);
  EXPECT_EQ(events.loaded, 1);
  e.Scenes().LoadScene(1, engine::LoadSceneMode::Additive);
  e.Frame(0.02f);
  EXPECT_EQ(events.loaded, 2);
  e.Scenes().LoadScene(1);
  e.Frame(0.02f);
  EXPECT_EQ(events.loaded, 3) << "the manager survived the single load";
}

TEST(DesiredFrameRate, AppliesItsFrameRateWhenCreated) {
  engine::Engine e;
  e.CreateGameObject("Default")->AddComponent<DesiredFrameRate>();
  EXPECT_EQ(e.GetTime().TargetFrameRate(), 60);
  engine::GameObject* scene = e.CreateGameObject("Scene");
  // The object is inactive while the component is added, so 30 is in place before activation
  // applies it. On an active object the default 60 is applied at once, as above.
  scene->SetActive(false);
  scene->AddComponent<DesiredFrameRate>()->frameRate = 30;
  scene->SetActive(true);
  EXPECT_EQ(e.GetTime().TargetFrameRate(), 30);
}
