/*
 * Checks how scenes are loaded, replaced and added through the engine's scene manager. The fixture
 * registers two scenes by build index, each with a function that creates one root object, so
 * finding that root by name shows whether the scene is present. It also counts sceneLoaded
 * notifications. Loads are requested first, and their outcome is checked after a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"

using namespace engine;

namespace {
struct Engines : ::testing::Test {
  Engine e;
  int loaded = 0;
  void SetUp() override {
    e.Scenes().Register(0, "Menu", [](Scene& s) { s.GetEngine().CreateGameObject("MenuRoot"); });
    e.Scenes().Register(1, "City", [](Scene& s) { s.GetEngine().CreateGameObject("CityRoot"); });
    e.Scenes().sceneLoaded.Subscribe(nullptr, [this](Scene&, LoadSceneMode) { ++loaded; });
  }
};
}  // namespace

TEST_F(Engines, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  auto op = e.Scenes().LoadSceneAsync(1);
  ASSERT_TRUE(op);
  op->SetAllowSceneActivation(false);
  for (int i = 0; i < 5; ++i) e.Frame(0.016f);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  // While activation is held, the scene's function has not run: progress rests at 0.9 and its root
  // does not exist.
  EXPECT_EQ(e.Find("CityRoot"), nullptr);
  op->SetAllowSceneActivation(true);
  e.Frame(0.016f);
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
  EXPECT_NE(e.Find("CityRoot"), nullptr);
  EXPECT_EQ(e.Scenes().ActiveScene().BuildIndex(), 1);
  EXPECT_EQ(loaded, 1);
}

TEST_F(Engines, SingleLoadReplacesScenesButKeepsPersistentObjects) {
  GameObject* keep = e.CreateGameObject("Keep");
  // Without this, the single loads below would remove the object with the scene it was created in.
  e.DontDestroyOnLoad(keep);
  e.Scenes().LoadScene(0);
  e.Frame(0.016f);
  EXPECT_NE(e.Find("MenuRoot"), nullptr);
  e.Scenes().LoadScene(1);
  e.Frame(0.016f);
  EXPECT_EQ(e.Find("MenuRoot"), nullptr);
  EXPECT_NE(e.Find("CityRoot"), nullptr);
  EXPECT_EQ(e.Find("Keep"), keep);
}

TEST_F(Engines, AdditiveLoadKeepsTheActiveSceneAndNotifies) {
  e.Scenes().LoadScene(0);
  e.Frame(0.016f);
  e.Scenes().LoadScene(1, LoadSceneMode::Additive);
  e.Frame(0.016f);
  EXPECT_NE(e.Find("MenuRoot"), nullptr);
  EXPECT_NE(e.Find("CityRoot"), nullptr);
  EXPECT_EQ(e.Scenes().ActiveScene().BuildIndex(), 0);
  // Both the single and the additive load notify, while the first scene stays active.
  EXPECT_EQ(loaded, 2);
}

TEST_F(Engines, UnknownBuildIndexIsAnError) {
  LogCapture log;
  // Index 7 was never registered, so the caller gets null and must test for it; one error is
  // logged.
  EXPECT_EQ(e.Scenes().LoadSceneAsync(7), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}
