#pragma once
// The real menu scene on a headless engine and a fresh in-memory preference store, as the
// application starts it; the run's static flags start as a new process has them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "content/prefabs/weapons/WeaponDesign.h"
#include "engine/core/LogCapture.h"
#include "game/menu/LandingScreen.h"
#include "game/menu/MenuManager.h"
#include "game/mission/GameManager.h"
#include "tests/support/GameSession.h"

namespace menutest {

using namespace engine;

/// The shop's price of weapon `index`, from the weapon table.
inline int WeaponPrice(int index) { return content::WeaponCatalog::All()[static_cast<std::size_t>(index)].price; }

struct MenuSceneFixture : Warden::test::GameSession {
  LogCapture log;

  /// `store` replaces the in-memory store (for tests that need a file).
  explicit MenuSceneFixture(std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory())
      : GameSession(std::move(store)) {
    Warden::MenuManager::isFirstTime = true;
    Warden::LandingScreen::isFirstTimeTutCheck = false;
    Warden::GameManager::SetIsNextLevelRequested(false);
    Warden::GameManager::SetIsNextMapRequested(false);
  }

  /// Runs on each new engine before its first frame (a screen size, a safe area).
  std::function<void(Engine&)> prepare;

  /// Starts the application on the menu scene and runs its first frame.
  void Start() {
    Boot(true, prepare);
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
