#include "engine/nav/NavMeshAgent.h"
#include "game/opponents/LevelNavMesh.h"
#include "tests/game/opponents/OpponentScene.h"

using namespace Warden;
using Warden::test::OpponentScene;

namespace {

using Levels = OpponentScene;

TEST_F(Levels, SwitchingALevelOnBuildsTheMeshItsSoldiersWalkOn) {
  engine::GameObject* levelRoot = engine.CreateGameObject("Level3");
  levelRoot->SetActive(false);
  levelRoot->AddComponent<LevelNavMesh>()->ground = level;  // the fixture's floor
  engine::NavMesh& mesh = levelRoot->GetScene()->GetService<engine::NavMesh>();
  ASSERT_FALSE(mesh.IsBuilt());
  levelRoot->SetActive(true);
  EXPECT_TRUE(mesh.IsBuilt());
  EnemyBehaviour* enemy = Soldier();
  EXPECT_TRUE(enemy->Agent()->IsOnNavMesh());
}

TEST_F(Levels, ASoldierMadeBeforeThePlayerStillFindsIt) {
  BuildNavMesh();
  engine.DestroyImmediate(player->gameObject());
  EnemyBehaviour* enemy = Soldier();
  EXPECT_FALSE(enemy->player);
  player = engine.Instantiate("_Players/Player0")->GetComponent<PlayerBehaviour>();
  PlacePlayer({0, 0, 20});
  Frames(5);
  EXPECT_EQ(enemy->player.Get(), player);
  EXPECT_EQ(enemy->currentState, enemy->attackState.get());
}

}  // namespace
