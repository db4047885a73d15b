/*
 * Runs the start-up loader on a fresh engine with one pooled prefab and one settings asset, then
 * checks that settings, pool, application manager and tween manager work together. The loader and
 * registries are reached through static calls and outlive a test, so the fixture resets them
 * before and after.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/ApplicationManager.h"
#include "game/core/AutoLoader.h"
#include "game/core/Events.h"
#include "game/core/PoolsManager.h"
#include "game/core/ScriptableManager.h"
#include "game/core/ScriptableResources.h"
#include "game/core/TweenManager.h"

using namespace Corvid;

namespace {

struct CameraSettings : AutoLoadableScriptable {
  float distance = 3;
};
struct RadarSettings : AutoLoadableScriptable {};
struct Flare : PoolableElement {};

struct AutoLoaderTest : ::testing::Test {
  engine::Engine e;
  void SetUp() override {
    engine::PrefabRegistry::Clear();
    engine::PrefabRegistry::Register("Fx/Flare", [](engine::GameObject& g) { g.AddComponent<Flare>(); }, true);
    ScriptableResources::Clear();
    // RadarSettings is left out, which gives the lookup of a missing kind something to fail on.
    ScriptableResources::Add(std::make_unique<CameraSettings>());
    AutoLoader::ResetForTests();
  }
  void TearDown() override {
    Corvid::TweenManager::Release();
    AutoLoader::ResetForTests();
    PoolsManager::ResetForTests();
    ScriptableResources::Clear();
    // Runs after the resources are cleared, so the registry is rebuilt from an empty set.
    ScriptableManager::Initialize();
    engine::PrefabRegistry::Clear();
  }
};

}  // namespace

TEST_F(AutoLoaderTest, RunsEverySingletonOnceBeforeTheFirstScene) {
  AutoLoader::LoadAutoLoadableObjects(e);
  // The second call must change nothing: one manager and one pause subscriber are expected below.
  AutoLoader::LoadAutoLoadableObjects(e);

  ASSERT_NE(ScriptableManager::GetScriptableObject<CameraSettings>(), nullptr);
  EXPECT_EQ(ScriptableManager::GetScriptableObject<CameraSettings>()->distance, 3.0f);
  EXPECT_NE(PoolsManager::RetrieveElement<Flare>(), nullptr);
  EXPECT_EQ(e.FindObjectsOfType<ApplicationManager>().size(), 1u);
  EXPECT_EQ(Events::ApplicationPaused.SubscriberCount(), 1);

  // The pause notification reaches the tween manager through the application manager.
  auto& tweens = e.GetService<engine::TweenSystem>();
  float value = 0;
  // The tween goes from 0 to 1 in 1 s. Half a second without focus leaves it at 0; the same half
  // second with focus moves it.
  tweens.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
  e.NotifyFocus(false);
  e.Frame(0.5f);
  EXPECT_EQ(value, 0.0f);
  e.NotifyFocus(true);
  e.Frame(0.5f);
  EXPECT_GT(value, 0.0f);
}

TEST_F(AutoLoaderTest, SettingsRegistryRefusesDuplicatesAndNamesMissingKinds) {
  // SetUp already added one CameraSettings, so this is the duplicate.
  ScriptableResources::Add(std::make_unique<CameraSettings>());
  engine::LogCapture log;
  ScriptableManager::Initialize();
  EXPECT_EQ(log.Count("A second settings asset of kind 'CameraSettings' was ignored; each kind has exactly one"), 1);
  EXPECT_EQ(ScriptableManager::GetScriptableObject<RadarSettings>(), nullptr);
  EXPECT_EQ(log.Count("No settings asset of kind 'RadarSettings'"), 1);
}
