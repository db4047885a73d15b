#pragma once
// The game as the application runs it, headless, on a fresh preference store (in memory unless
// the test brings one): the scene catalogue, and on request the objects the application loads at
// start (they turn the platform's focus notifications into the game's events). When it ends, the
// engine goes first, then the process-wide handlers a boot adds, and last a check that no event
// kept a handler.
#include <functional>
#include <memory>
#include <utility>

#include "content/Registration.h"
#include "engine/core/Engine.h"
#include "engine/net/Network.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/AutoLoader.h"
#include "game/core/TweenManager.h"
#include "tests/support/EventLeakCheck.h"
#include "tests/support/FrameSteps.h"

namespace Warden::test {

struct GameSession {
  static constexpr float Dt = 1 / 60.0f;

  NoSubscribersLeft check;  // declared first: checked after everything else has gone
  std::unique_ptr<engine::PreferenceStore> previous;
  std::unique_ptr<engine::Engine> engine;

  explicit GameSession(std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::OpenInMemory())
      : previous(engine::PreferenceStore::SetCurrent(std::move(store))) {}
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;
  ~GameSession() {
    End();
    engine::Network::SetForcedOnline(false);
    engine::PreferenceStore::SetCurrent(std::move(previous));
  }

  /// A new engine (the running one ends first), handed to `prepare` when there is one, then
  /// given the scene catalogue and, with `autoLoad`, the objects the application loads at start.
  engine::Engine& Boot(bool autoLoad = false, const std::function<void(engine::Engine&)>& prepare = nullptr) {
    End();
    engine = std::make_unique<engine::Engine>();
    if (prepare) prepare(*engine);
    content::SceneCatalog::RegisterAll(engine->Scenes());
    if (autoLoad) {
      Corvid::AutoLoader::ResetForTests();  // each engine is a new process
      Corvid::AutoLoader::LoadAutoLoadableObjects(*engine);
    }
    return *engine;
  }
  /// Loads map `theme`'s mission `level` (both counted from 0); runs no frame.
  void LoadMission(int theme, int level) {
    Store().SetInt("CurTheme", theme);
    Store().SetInt("CurLevel", level);
    engine->Scenes().LoadScene(theme + 1);
  }
  /// Ends the engine and the handlers the auto-loaded objects keep for a process's life.
  void End() {
    engine.reset();
    Corvid::TweenManager::Release();
  }

  engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }
  void Frames(int n) { engine::test::StepFrames(*engine, n, Dt); }
  void Seconds(float s) { engine::test::StepSeconds(*engine, s, Dt); }
};

}  // namespace Warden::test
