#pragma once
// A flat level with a navigation mesh, the real player soldier ("_Players/Player0") kept alive
// unless a test lets it die, a sound manager, and helpers to place opponents and the player.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/core/Subscriptions.h"
#include "game/input/InputController.h"
#include "game/mission/GameManager.h"
#include "game/mission/SoundManager.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyStates/AttackState.h"
#include "game/opponents/ZombieBehaviour.h"
#include "game/player/MainCamera.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerBullet.h"
#include "tests/support/EventLeakCheck.h"
#include "tests/support/InputReset.h"

namespace Warden::test {

struct OpponentScene : ::testing::Test {
  static constexpr float Dt = 1.0f / 60;

  NoSubscribersLeft check;              // declared first: destroyed after the engine
  Corvid::Subscriptions subscriptions;  // the test's own handlers, gone before the check
  engine::Engine engine;
  engine::GameObject* level = nullptr;
  PlayerBehaviour* player = nullptr;
  /// Refill the player's health every frame (enemy fire would kill it in a few seconds).
  bool keepPlayerAlive = true;

  OpponentScene() {
    ResetInput();
    GameManager::SetIsGamePaused(false);
    GameManager::enemyKillCount = 0;
    GameManager::headShotCount = 0;
    level = engine.CreateGameObject("Level");
    Box("Floor", {0, -0.5f, 0}, {240, 1, 240});
    engine::GameObject* camera = engine.CreateGameObject("Camera");
    camera->SetTag(MainCamera::Tag);
    camera->AddComponent<engine::Camera>();
    engine::GameObject* sounds = engine.CreateGameObject("Sounds");
    sounds->AddComponent<SoundManager>()->soundSource = sounds->AddComponent<engine::AudioSource>();
    player = engine.Instantiate("_Players/Player0")->GetComponent<PlayerBehaviour>();
  }

  /// A static box of the level (the mesh is built from them by BuildNavMesh).
  engine::GameObject* Box(const char* name, const engine::Vector3& at, const engine::Vector3& size) {
    engine::GameObject* g = engine.CreateGameObject(name);
    g->transform()->SetParent(level->transform(), false);
    g->transform()->SetPosition(at);
    g->AddComponent<engine::BoxCollider>()->SetSize(size);
    return g;
  }
  void BuildNavMesh() { ASSERT_TRUE(level->GetScene()->GetService<engine::NavMesh>().Rebuild(*level)); }

  template <class T>
  T* Spawn(const std::string& path, const engine::Vector3& at, float yaw = 0) {
    const engine::Prefab* prefab = engine::PrefabRegistry::Find(path);
    EXPECT_NE(prefab, nullptr) << path;
    return engine.Instantiate(*prefab, at, engine::Mathf::Euler(0, yaw, 0))->GetComponent<T>();
  }
  EnemyBehaviour* Soldier(const engine::Vector3& at = {0, 0, 0}, const char* kind = "_Enemies/Rifleman") {
    return Spawn<EnemyBehaviour>(kind, at);
  }
  ZombieBehaviour* Zombie(const engine::Vector3& at = {0, 0, 0}) {
    return Spawn<ZombieBehaviour>("_Zombies/Zombie", at);
  }

  void PlacePlayer(const engine::Vector3& at) { player->transform()->SetPosition(at); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      if (keepPlayerAlive && player->IsAlive) player->RefillHP(PlayerBehaviour::MaxHP);
      engine.Frame(Dt);
    }
  }
  /// Frames covering `s` seconds of game time at time scale 1.
  void Seconds(float s) { Frames(static_cast<int>(s / Dt + 0.5f)); }
  template <class F>
  int FramesUntil(F done, int limit = 600) {
    int n = 0;
    while (!done() && n < limit) {
      Frames(1);
      ++n;
    }
    return n;
  }

  /// A player bullet of `damage`, for damage receivers.
  PlayerBullet* Bullet(float damage) {
    auto* bullet = engine.CreateGameObject("Bullet")->AddComponent<PlayerBullet>();
    bullet->damage = damage;
    bullet->SetEnabled(false);  // held still: only its damage is read
    return bullet;
  }
};

}  // namespace Warden::test
