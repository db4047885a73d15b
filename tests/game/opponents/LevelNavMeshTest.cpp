/*
 * Checks how opponents get their surroundings: the navigation mesh built when a level is switched
 * on, a player created after the soldier, and placement on a patrol route. The fixture builds no
 * mesh by itself, so the first test can watch the level do it, while the others call BuildNavMesh
 * before spawning anyone.
 */
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/opponents/LevelNavMesh.h"
#include "tests/game/opponents/OpponentScene.h"

using namespace Warden;
using Warden::test::OpponentScene;

namespace {

using Levels = OpponentScene;

TEST_F(Levels, SwitchingALevelOnBuildsTheMeshItsSoldiersWalkOnAroundItsBlocks) {
  engine::GameObject* levelRoot = engine.CreateGameObject("Level3");
  // Inactive while it is put together, so the mesh is built only once the block and the ground are
  // in place.
  levelRoot->SetActive(false);
  engine::GameObject* block = Box("Block", {0, 1.5f, 10}, {4, 3, 2});
  block->transform()->SetParent(levelRoot->transform(), false);
  levelRoot->AddComponent<LevelNavMesh>()->ground = level;  // the fixture's floor
  engine::NavMesh& mesh = levelRoot->GetScene()->GetService<engine::NavMesh>();
  ASSERT_FALSE(mesh.IsBuilt());
  levelRoot->SetActive(true);
  Frames(1);
  ASSERT_TRUE(mesh.IsBuilt());
  engine::NavMeshPath path;
  // The block covers z 9 to 11 and x -2 to 2, right across the straight line; an open way would
  // have just two corners.
  ASSERT_TRUE(mesh.CalculatePath({0, 0, 5}, {0, 0, 15}, path));
  EXPECT_GT(path.Corners.size(), 2u) << "the way leads round the block, not through it";
  EnemyBehaviour* enemy = Soldier();
  EXPECT_TRUE(enemy->Agent()->IsOnNavMesh());
}

TEST_F(Levels, ASoldierMadeBeforeThePlayerStillFindsIt) {
  BuildNavMesh();
  // The fixture's player pointer dangles from here until it is reassigned, and Frames reads it, so
  // no frame may be stepped in between.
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

#include "content/prefabs/opponents/OpponentPlacement.h"
#include "engine/core/LogCapture.h"

namespace {

TEST_F(Levels, PlacedOpponentsStartOnTheirRouteAndUnknownTemplatesAreNamed) {
  BuildNavMesh();
  PlacePlayer({0, 0, -150});
  const std::vector<content::OpponentPlacement::Stop> route = {{{0, 0, 10}, 1}, {{10, 0, 10}, 0}};
  EnemyBehaviour* enemy =
      content::OpponentPlacement::Soldier(engine, "_Enemies/Strafer", level->transform(), {0, 0, 2}, 90, route);
  ZombieBehaviour* zombie = content::OpponentPlacement::Zombie(engine, level->transform(), {5, 0, 2}, 0, route);
  ASSERT_NE(enemy, nullptr);
  ASSERT_NE(zombie, nullptr);
  EXPECT_NEAR(enemy->transform()->EulerAngles().y, 90, 0.01f);
  EXPECT_EQ(enemy->transform()->Parent(), level->transform());
  Frames(1);
  EXPECT_EQ(enemy->currentState, enemy->patrolState.get());
  EXPECT_EQ(zombie->currentState, zombie->patrolState.get());
  engine::LogCapture log;
  // An unknown path must give null and a log line naming it.
  EXPECT_EQ(content::OpponentPlacement::Soldier(engine, "_Enemies/Nobody", level->transform(), {0, 0, 0}, 0, {}),
            nullptr);
  EXPECT_TRUE(log.Contains("_Enemies/Nobody"));
}

}  // namespace
