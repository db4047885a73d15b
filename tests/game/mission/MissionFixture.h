#pragma once
// A headless engine on a fresh in-memory preference store, with a driver that runs a call inside
// a frame's Update (where events are normally raised), a frame counter in game seconds, and the
// test's own event handlers, removed with the fixture.
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/Subscriptions.h"
#include "tests/support/FrameSteps.h"

namespace missiontest {

using namespace engine;

/// Runs a queued call once, inside the next frame's Update.
struct InFrame : Behaviour {
  std::function<void()> next;
  void Update() override {
    if (auto f = std::exchange(next, nullptr)) f();
  }
};

struct MissionFixture {
  Corvid::Subscriptions subscriptions;
  std::unique_ptr<PreferenceStore> previous = PreferenceStore::SetCurrent(PreferenceStore::OpenInMemory());
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  InFrame* inFrame = MakeDriver();

  ~MissionFixture() {
    engine.reset();  // every subscriber leaves with its objects
    engine::PreferenceStore::SetCurrent(std::move(previous));
  }
  // The driver survives scene loads.
  InFrame* MakeDriver() {
    GameObject* g = engine->CreateGameObject("driver");
    engine->DontDestroyOnLoad(g);
    return g->AddComponent<InFrame>();
  }
  PreferenceStore& Store() { return PreferenceStore::Current(); }
  Time& Clock() { return engine->GetTime(); }

  void DuringFrame(std::function<void()> call) {
    inFrame->next = std::move(call);
    engine->Frame(1 / 60.0f);
  }
  void Frames(int n) { engine::test::StepFrames(*engine, n, 1 / 60.0f); }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  /// An inactive object with component T added; activate it once its fields are set.
  template <class T>
  T* Inactive(const char* name, bool ui = false) {
    GameObject* g = engine->CreateGameObject(name, ui);
    g->SetActive(false);
    return g->AddComponent<T>();
  }
};

}  // namespace missiontest
