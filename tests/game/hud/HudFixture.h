#pragma once
// A 1280×720 screen canvas for HUD elements, a stand-in player (an inactive soldier object the
// HUD reaches through the player's instance, so none of its own behaviour runs), stand-in
// weapons, a fresh in-memory preference store, and a check that no event keeps a subscriber.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIScreen.h"
#include "game/core/CanvasManager.h"
#include "game/core/Subscriptions.h"
#include "game/mission/GameManager.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerWeapon.h"
#include "tests/support/EventLeakCheck.h"
#include "tests/support/FrameSteps.h"

namespace hudtest {

using namespace engine;
using Warden::test::NoSubscribersLeft;

struct HudFixture : ::testing::Test {
  static constexpr float Dt = 1.0f / 100;

  NoSubscribersLeft check;              // declared first: runs after the engine is gone
  Corvid::Subscriptions subscriptions;  // the test's own handlers, gone before the check
  std::unique_ptr<PreferenceStore> previous = PreferenceStore::SetCurrent(PreferenceStore::OpenInMemory());
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  GameObject* canvas = MakeCanvas();
  Warden::PlayerBehaviour* player = MakePlayer();

  ~HudFixture() override {
    engine.reset();
    PreferenceStore::SetCurrent(std::move(previous));
  }

  GameObject* MakeCanvas() {
    Warden::GameManager::SetIsGamePaused(false);
    engine->GetService<UIScreen>().SetSize({1280, 720});
    GameObject* g = engine->CreateGameObject("Canvas", true);
    g->AddComponent<Canvas>()->SetReferenceResolution({1280, 720});
    return g;
  }
  Warden::PlayerBehaviour* MakePlayer() {
    GameObject* g = engine->CreateGameObject("Player");
    g->SetActive(false);
    auto* p = g->AddComponent<Warden::PlayerBehaviour>();
    Warden::PlayerBehaviour::instance = p;
    return p;
  }
  /// A weapon tagged `tag` with `mag` in the magazine and `reserve` outside, in the player's slot `slot`.
  Warden::PlayerWeapon* Weapon(const std::string& tag, int mag, int reserve, int slot) {
    GameObject* g = engine->CreateGameObject(tag);
    g->SetActive(false);
    g->SetTag(tag);
    auto* w = g->AddComponent<Warden::PlayerWeapon>();
    w->BulletsInMag = mag;
    w->BulletsAmount = reserve;
    auto& slots = player->weaponSettings.AllWeapons;
    if (static_cast<int>(slots.size()) <= slot) slots.resize(slot + 1);
    slots[slot] = w;
    return w;
  }
  /// A UI object under `parent` (the canvas when null), centred at `at` from the centre, of `size`.
  GameObject* Ui(const std::string& name, Vector2 at = {0, 0}, Vector2 size = {100, 100},
                 GameObject* parent = nullptr) {
    GameObject* g = engine->CreateGameObject(name, true);
    g->transform()->SetParent((parent ? parent : canvas)->transform(), false);
    g->rectTransform()->SetAnchoredPosition(at);
    g->rectTransform()->SetSizeDelta(size);
    return g;
  }
  Image* Picture(const std::string& name, Vector2 at, Vector2 size, GameObject* parent = nullptr) {
    return Ui(name, at, size, parent)->AddComponent<Image>();
  }
  /// Lets every element below the canvas subscribe (and hide), as a scene's canvas does.
  void Ready() { canvas->AddComponent<Corvid::CanvasManager>(); }
  /// The screen pixel of a point `at` from the canvas centre.
  static Vector2 Screen(Vector2 at) { return Vector2(640, 360) + at; }
  void Frames(int n, float dt = Dt) { engine::test::StepFrames(*engine, n, dt); }
  EventSystem& Pointers() { return engine->GetService<EventSystem>(); }
};

}  // namespace hudtest
