/*
 * Checks MeshCollider with triangle meshes built in code: rays and falling bodies must meet the
 * surface, a sliding box must not catch on edges between triangles, and invalid data must be
 * refused. Grid() supplies the flat ground for the first two tests, and the last one passes broken
 * arrays to SetMesh directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "PhysicsScene.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/MeshCollider.h"

using namespace engine;
using engine::test::PhysicsScene;

class MeshColliderTest : public PhysicsScene {
 protected:
  /// A flat grid of `n`×`n` one-metre quads at y = 0, centred on the origin.
  MeshCollider* Grid(int n) {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    for (int z = 0; z <= n; ++z)
      for (int x = 0; x <= n; ++x) vertices.emplace_back(x - n / 2.0f, 0, z - n / 2.0f);
    for (int z = 0; z < n; ++z)
      for (int x = 0; x < n; ++x) {
        // A row holds n + 1 vertices, so i + n + 1 is the same column one row on. For n = 10 the
        // first quad becomes 0, 11, 1 and 1, 11, 12, wound so that both triangles face up.
        const int i = z * (n + 1) + x;
        indices.insert(indices.end(), {i, i + n + 1, i + 1, i + 1, i + n + 1, i + n + 2});
      }
    MeshCollider* mesh = engine.CreateGameObject("Ground")->AddComponent<MeshCollider>();
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(mesh->SetMesh(vertices, indices));
    return mesh;
  }
};

TEST_F(MeshColliderTest, RaysAndBodiesMeetTheMesh) {
  MeshCollider* mesh = Grid(10);
  EXPECT_EQ(mesh->TriangleCount(), 200);
  // 0.3 + 0.7 = 1 puts this point on the diagonal shared by two triangles, where a ray must not
  // slip through.
  auto hit = World().Raycast({0.3f, 5, 0.7f}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Collider, mesh);
  EXPECT_NEAR(hit->Distance, 5, 1e-3f);
  EXPECT_NEAR(hit->Normal.y, 1, 1e-4f);
  Rigidbody* ball = Ball("Ball", {0, 2, 0});
  Steps(100);
  EXPECT_NEAR(ball->transform()->Position().y, 0.5f, 0.02f);
}

TEST_F(MeshColliderTest, ABoxSlidingAcrossInnerEdgesDoesNotBump) {
  Grid(20);
  GameObject* crate = Box("Crate", {-8, 0.5f, 0.2f}, {1, 1, 1});
  Rigidbody* body = crate->AddComponent<Rigidbody>();
  Steps(20);
  body->SetVelocity({8, 0, 0});
  float bump = 0;
  for (int i = 0; i < 50; ++i) {
    Steps(1);
    // Keeps the largest vertical speed in either direction, so a brief kick is noticed even if the
    // crate has settled again by the end.
    bump = std::max(bump, std::abs(body->Velocity().y));
  }
  EXPECT_GT(crate->transform()->Position().x, -6.0f);  // it slid over many edges
  EXPECT_LT(bump, 0.3f);                               // catching inner edges kicks it upwards at over 1 m/s
  EXPECT_NEAR(crate->transform()->Position().y, 0.5f, 0.02f);
}

TEST_F(MeshColliderTest, BadMeshDataIsRefusedWithAnErrorNamingTheObject) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Three vertices make 0 to 2 the valid indices; 3 is the first one past the end.
  const std::vector<Vector3> triangle{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
  struct Case {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    const char* problem;
  };
  const Case cases[] = {
      {triangle, {0, 1}, "not a multiple of 3"},
      {triangle, {0, 1, 3}, "index 3 is out of range"},
      {triangle, {0, -1, 2}, "index -1 is out of range"},
      {{{0, 0, 0}, {0, nan, 1}, {1, 0, 0}}, {0, 1, 2}, "vertex 1 is not finite"},
  };
  // One collider serves all the cases, so the checks after the loop also show that no refused mesh
  // was kept.
  MeshCollider* mesh = engine.CreateGameObject("Level")->AddComponent<MeshCollider>();
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_FALSE(mesh->SetMesh(c.vertices, c.indices)) << c.problem;
    // Has to stop the test on failure, because the messages below read the first log entry.
    ASSERT_EQ(log.Count(LogLevel::Error), 1) << c.problem;
    EXPECT_TRUE(log.Contains(c.problem)) << log.Entries()[0].message;
    EXPECT_TRUE(log.Contains("'Level'")) << log.Entries()[0].message;
  }
  EXPECT_EQ(mesh->TriangleCount(), 0);
  // This ray would hit the triangle had any of the cases been accepted.
  EXPECT_FALSE(World().Raycast({0.2f, 1, 0.2f}, {0, -1, 0}));
  Steps(2);
}
