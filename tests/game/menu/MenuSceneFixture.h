#pragma once
// The real menu scene on a headless engine and a fresh in-memory preference store, as the
// application starts it; the run's static flags start as a new process has them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "content/Registration.h"
#include "content/prefabs/weapons/WeaponDesign.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/AutoLoader.h"
#include "game/core/Events.h"
#include "game/core/TweenManager.h"
#include "game/menu/LandingScreen.h"
#include "game/menu/MenuManager.h"
#include "game/mission/GameManager.h"

namespace menutest {

using namespace engine;

/// The shop's price of weapon `index`, from the weapon table.
inline int WeaponPrice(int index) { return content::WeaponCatalog::All()[static_cast<std::size_t>(index)].price; }

struct MenuSceneFixture {
  std::unique_ptr<PreferenceStore> previous;
  std::unique_ptr<Engine> engine;
  LogCapture log;

  /// `store` replaces the in-memory store (for tests that need a file).
  explicit MenuSceneFixture(std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory())
      : previous(PreferenceStore::SetCurrent(std::move(store))) {
    Warden::MenuManager::isFirstTime = true;
    Warden::LandingScreen::isFirstTimeTutCheck = false;
    Warden::GameManager::SetIsNextLevelRequested(false);
    Warden::GameManager::SetIsNextMapRequested(false);
  }
  ~MenuSceneFixture() {
    engine.reset();  // every subscriber leaves with its objects
    // The bootstrap's tween manager listens for the life of a process; this test's process ends here.
    Corvid::TweenManager::Release();
    for (const Corvid::IEvent* event : Corvid::Events::All())
      EXPECT_EQ(event->SubscriberCount(), 0) << event->Name() << " kept a subscriber";
    PreferenceStore::SetCurrent(std::move(previous));
  }

  PreferenceStore& Store() { return PreferenceStore::Current(); }

  /// Runs on each new engine before its first frame (a screen size, a safe area).
  std::function<void(Engine&)> prepare;

  /// Starts the application on the menu scene and runs its first frame.
  void Start() {
    engine = std::make_unique<Engine>();
    if (prepare) prepare(*engine);
    content::SceneCatalog::RegisterAll(engine->Scenes());
    Corvid::AutoLoader::ResetForTests();  // each engine is a new process
    Corvid::AutoLoader::LoadAutoLoadableObjects(*engine);
    engine->Scenes().LoadScene(0);
    Frames(1);
  }
  /// A returning player (nickname stored) coming back from a mission in this run.
  void StartAfterMission(bool nextLevel, bool nextMap) {
    Store().SetString("nickname", "Ace");
    Warden::MenuManager::isFirstTime = false;
    Warden::GameManager::SetIsNextLevelRequested(nextLevel);
    Warden::GameManager::SetIsNextMapRequested(nextMap);
    Start();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1 / 60.0f);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  template <class T>
  T& Find() {
    T* found = engine->FindObjectOfType<T>(true);
    EXPECT_NE(found, nullptr);
    return *found;
  }
  template <class T>
  bool Shown() {
    T* found = engine->FindObjectOfType<T>(true);
    return found && found->gameObject()->ActiveInHierarchy();
  }
};

}  // namespace menutest
