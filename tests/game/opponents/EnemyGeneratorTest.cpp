#include <vector>

#include "game/opponents/EnemyGenerator.h"
#include "tests/game/opponents/OpponentScene.h"

using namespace Warden;
using Warden::test::OpponentScene;

namespace {

struct Waves : OpponentScene {
  Waves() {
    BuildNavMesh();
    PlacePlayer({0, 0, 200});  // far away: nobody fights
  }
  std::vector<engine::Ref<engine::Transform>> Points(int n, float z) {
    std::vector<engine::Ref<engine::Transform>> points;
    for (int i = 0; i < n; ++i) {
      engine::GameObject* p = engine.CreateGameObject("Spawn");
      p->transform()->SetPosition({4.0f * i, 0, z});
      points.emplace_back(p->transform());
    }
    return points;
  }
  EnemyGenerator* Generator(std::vector<GenerationWave> waves) {
    engine::GameObject* g = engine.CreateGameObject("Generator");
    auto* generator = g->AddComponent<EnemyGenerator>();
    generator->generationWaves = std::move(waves);
    Frames(1);
    return generator;
  }
  GenerationWave Wave(int n, float z) { return {engine::PrefabRegistry::Find("_Enemies/Rifleman"), Points(n, z)}; }
  std::vector<EnemyBehaviour*> Alive() const {
    std::vector<EnemyBehaviour*> alive;
    for (EnemyBehaviour* e : engine.FindObjectsOfType<EnemyBehaviour>())
      if (e->IsAlive()) alive.push_back(e);
    return alive;
  }
  void KillAll() {
    for (EnemyBehaviour* e : Alive()) e->OnGrenadeHit(nullptr);
  }
};

TEST_F(Waves, EachWaveComesWhenThePreviousIsDeadAndTheLevelWaitsForTheLast) {
  EnemyGenerator* generator = Generator({Wave(3, 10), Wave(3, 20)});
  std::vector<EnemyBehaviour*> first = Alive();
  ASSERT_EQ(first.size(), 3u);
  first[0]->OnGrenadeHit(nullptr);
  first[1]->OnGrenadeHit(nullptr);
  EXPECT_EQ(Alive().size(), 1u);
  first[2]->OnGrenadeHit(nullptr);
  EXPECT_EQ(Alive().size(), 3u);  // the next wave, at once
  EXPECT_EQ(generator->CurrentWaveIndex(), 1);
  // A last kill with a wave still to come starts no victory.
  EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 1);
  KillAll();
  EXPECT_TRUE(Alive().empty());
  EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 0.7f);  // the last soldier of the last wave
  EXPECT_EQ(GameManager::enemyKillCount, 6);
  Frames(2);
  EXPECT_TRUE(Alive().empty());
}

TEST_F(Waves, AnEmptyWaveStopsTheWavesAndNoWavesCreateNobody) {
  EnemyGenerator* none = Generator({});
  EXPECT_TRUE(Alive().empty());
  EXPECT_FALSE(none->HasWavesToRelease());
  EnemyGenerator* stuck = Generator({Wave(1, 10), Wave(0, 20), Wave(2, 30)});
  Alive().front()->OnGrenadeHit(nullptr);
  EXPECT_EQ(stuck->CurrentWaveIndex(), 1);
  EXPECT_EQ(stuck->AliveEnemies(), 0);
  EXPECT_TRUE(Alive().empty());
  // With nothing left to wait for, that death was the mission's last.
  EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 0.7f);
}

TEST_F(Waves, SoldiersPlacedInTheLevelCountToo) {
  EnemyBehaviour* placed = Soldier({-10, 0, 0});
  EnemyGenerator* generator = Generator({Wave(1, 10), Wave(1, 20)});
  placed->OnGrenadeHit(nullptr);
  EXPECT_EQ(generator->CurrentWaveIndex(), 1);  // the placed soldier's death released wave two
  EXPECT_EQ(generator->AliveEnemies(), 1);
  EXPECT_EQ(Alive().size(), 2u);
  KillAll();  // the count passes below zero; with no wave left the last death wins
  EXPECT_EQ(generator->AliveEnemies(), -1);
  EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 0.7f);
}

}  // namespace
