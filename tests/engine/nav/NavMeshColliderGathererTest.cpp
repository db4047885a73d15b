/*
 * Checks which colliders under a level object end up in its navigation mesh. The fixture hangs
 * colliders below one root, the root is handed to NavMesh::Rebuild, and the length of a path
 * around a wall tells what was counted as solid.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

struct LevelFixture : ::testing::Test {
  Engine engine;
  NavMesh& nav = engine.Scenes().ActiveScene().GetService<NavMesh>();
  GameObject* level = engine.CreateGameObject("Level3");

  // Children are placed in the level's local space, and being parented to it is what brings them
  // into the rebuild.
  GameObject* Child(const char* name, const Vector3& at) {
    GameObject* g = engine.CreateGameObject(name);
    g->transform()->SetParent(level->transform(), false);
    g->transform()->SetLocalPosition(at);
    return g;
  }
  BoxCollider* Box(const char* name, const Vector3& at, const Vector3& size) {
    auto* box = Child(name, at)->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
  }
};

}  // namespace

TEST_F(LevelFixture, StaticSolidCollidersBlockAndTheRestDoNot) {
  // Ground as a mesh, 20 m × 20 m.
  Child("Ground", Vector3(0))
      ->AddComponent<MeshCollider>()
      ->SetMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 2, 1, 0, 3, 2});
  Box("Wall", Vector3(-2, 1, 0), Vector3(16, 2, 1));
  // The gap at +X is crossed by a trigger and a loose crate, neither of which blocks.
  Box("Volume", Vector3(8, 1, 0), Vector3(4, 2, 1))->SetTrigger(true);
  // Like the other two, it spans x 6..10 and fills the gap, so counting any one of them as solid
  // would close the route.
  Box("Crate", Vector3(8, 0.5f, 0), Vector3(4, 1, 1))->gameObject()->AddComponent<Rigidbody>();
  Box("Hidden", Vector3(8, 1, 0), Vector3(4, 2, 1))->gameObject()->SetActive(false);

  ASSERT_TRUE(nav.Rebuild(*level));
  NavMeshPath path;
  ASSERT_TRUE(nav.CalculatePath(Vector3(-5, 0, -5), Vector3(-5, 0, 5), path));
  EXPECT_EQ(path.Status, NavMeshPathStatus::Complete);
  EXPECT_GT(path.Length(), 20.0f) << "the wall was left out";
  EXPECT_LT(path.Length(), 30.0f) << "something in the gap blocked it";
}
