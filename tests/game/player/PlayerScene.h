#pragma once
// The real player soldier ("_Players/Player0") on a floor, with a main camera behind it and a
// sound manager whose recordings tests choose, so played clips can be heard.
#include <gtest/gtest.h>

#include <vector>

#include "content/prefabs/weapons/WeaponDesign.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"
#include "game/core/Subscriptions.h"
#include "game/input/InputController.h"
#include "game/mission/GameManager.h"
#include "game/mission/SoundManager.h"
#include "game/player/MainCamera.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerWeapon.h"
#include "tests/support/EventLeakCheck.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/InputReset.h"

namespace Warden::test {

struct PlayerScene : ::testing::Test {
  static constexpr float Dt = 1.0f / 60;

  NoSubscribersLeft check;              // declared first: destroyed after the engine
  Corvid::Subscriptions subscriptions;  // the test's own handlers, gone before the check
  engine::Engine engine;
  engine::ImageEffects* effects = nullptr;
  SoundManager* sounds = nullptr;
  PlayerBehaviour* player = nullptr;

  PlayerScene() {
    ResetInput();
    GameManager::SetIsGamePaused(false);
    Box("Floor", {0, -0.5f, 0}, {200, 1, 200});
    engine::GameObject* camera = engine.CreateGameObject("Camera");
    camera->SetTag(MainCamera::Tag);
    camera->transform()->SetPosition({0, 1.6f, -3});
    camera->AddComponent<engine::Camera>();
    effects = camera->AddComponent<engine::ImageEffects>();
    engine::GameObject* manager = engine.CreateGameObject("Sounds");
    sounds = manager->AddComponent<SoundManager>();
    sounds->soundSource = manager->AddComponent<engine::AudioSource>();
    player = engine.Instantiate("_Players/Player0")->GetComponent<PlayerBehaviour>();
    StockEveryGun();
    Frames(60);  // lands, and the starting weapon is drawn by its clip
  }

  /// These tests work the weapon mechanics on a soldier who owns the whole catalogue, one gun
  /// per slot in catalogue order (a new soldier carries only the pistol).
  void StockEveryGun() {
    auto& slots = player->weaponSettings.AllWeapons;
    for (int i = 1; i < content::WeaponCatalog::Count; ++i) {
      engine::GameObject* gun = engine.Instantiate("_Weapons/" + content::WeaponCatalog::All()[i].tag,
                                                   player->weaponSettings.GunHolderParentBone.Get());
      gun->SetActive(false);
      slots[static_cast<size_t>(i)] = gun->GetComponent<PlayerWeapon>();
    }
  }

  engine::GameObject* Box(const char* name, const engine::Vector3& at, const engine::Vector3& size) {
    engine::GameObject* g = engine.CreateGameObject(name);
    g->transform()->SetPosition(at);
    g->AddComponent<engine::BoxCollider>()->SetSize(size);
    return g;
  }
  void Frames(int n) { engine::test::StepFrames(engine, n, Dt); }
  /// Frames until `done` holds, at most `limit`; returns how many ran.
  template <class F>
  int FramesUntil(F done, int limit = 600) {
    int n = 0;
    while (!done() && n < limit) {
      engine.Frame(Dt);
      ++n;
    }
    return n;
  }
  PlayerWeapon* Weapon() const { return player->CurrentWeaponBehaviour(); }
  float Y() const { return player->transform()->Position().y; }
  /// A short distinct recording on the sound manager's `slot` (all others stay empty).
  void Hear(engine::AudioClipPtr SoundManager::*slot) {
    const std::vector<float> samples(11025, 0.5f);  // half a second
    sounds->*slot = engine::AudioClip::FromFloat("probe", samples, 1, 22050);
  }
  bool Heard() const { return sounds->soundSource->IsPlaying(); }
  void Silence() { sounds->soundSource->Stop(); }
};

}  // namespace Warden::test
