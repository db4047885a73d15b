/*
 * Exercises navigation end to end: level geometry goes into NavMesh::Rebuild, agents spawned in
 * the scene ask for destinations, and simulated frames move them. Rebuild may accept a request and
 * leave the costly build until the mesh is first needed, so some failures appear after it has
 * returned true. The tests rely on that order, on one NavMesh per scene shared by its agents, and
 * on warnings being counted through LogCapture. Distances are worked out from the small levels
 * built here, so changing a box size means redoing the expected numbers.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

using namespace engine;

namespace {

// A 20 m × 20 m floor with a wall across the middle that leaves a gap at the +X end.
NavMeshGeometry FloorWithWall() {
  // AddBox takes a centre and full sizes. The floor is 1 m thick around y -0.5, which puts its top
  // at y 0; the wall covers z -0.5..0.5 and leaves x 6..10 open.
  NavMeshGeometry g;
  g.Name = "Level1";
  g.AddBox(Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  g.AddBox(Vector3(-2, 1, 0), Vector3(16, 2, 1));  // spans x −10..6
  return g;
}

struct NavFixture : ::testing::Test {
  Engine engine;
  NavMesh& nav = engine.Scenes().ActiveScene().GetService<NavMesh>();

  // The position is set before the component is added, because the agent looks for its place on
  // the mesh from where its object stands when it is switched on.
  NavMeshAgent* Spawn(const Vector3& at, const char* name = "soldier") {
    GameObject* g = engine.CreateGameObject(name);
    g->transform()->SetPosition(at);
    return g->AddComponent<NavMeshAgent>();
  }
  // Steps in fixed 1/60 s frames. Rounding in the sum can add a frame, so checks after a Run use
  // tolerances.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) engine.Frame(1.0f / 60);
  }
};

}  // namespace

TEST_F(NavFixture, AgentWalksAroundTheWallToItsDestination) {
  ASSERT_TRUE(nav.Rebuild(FloorWithWall()));
  NavMeshAgent* agent = Spawn(Vector3(-5, 0, -5));
  agent->Speed = 4;
  agent->Acceleration = 20;
  const Vector3 goal(-5, 0, 5);
  ASSERT_TRUE(agent->SetDestination(goal));
  EXPECT_TRUE(agent->HasPath());
  EXPECT_FALSE(agent->PathPending());
  // The straight line is blocked, so the path and the first corner head for the gap.
  EXPECT_GT(agent->RemainingDistance(), 20.0f);
  // The direct distance is 10 m. Going round the wall's end at x 6 costs about 12 m each way,
  // hence more than 20 m, and the first corner must lie near that end.
  EXPECT_GT(agent->SteeringTarget().x, 5.0f);

  // Used as a flag: it turns 1 if the agent is ever inside the wall's thickness short of the gap.
  // At 4 m/s a frame covers under 0.07 m, so crossing the 1 m wall between two samples is
  // impossible.
  float maxAbsZNearWall = 0;
  for (int i = 0; i < 60 * 12; ++i) {
    engine.Frame(1.0f / 60);
    const Vector3 p = agent->transform()->Position();
    if (p.x < 5.5f) maxAbsZNearWall = std::max(maxAbsZNearWall, std::abs(p.z) < 0.5f ? 1.0f : 0.0f);
  }
  EXPECT_EQ(maxAbsZNearWall, 0.0f) << "walked through the wall";
  const Vector3 end = agent->transform()->Position();
  // Height is left out here and checked separately with a wider tolerance, since the mesh surface
  // only approximates the floor.
  EXPECT_LT(glm::length(Vector3(end.x, 0, end.z) - goal), 0.1f);
  EXPECT_NEAR(end.y, 0, 0.25f) << "on the floor";
  EXPECT_LT(glm::length(agent->Velocity()), 0.05f);
  // It turned toward where it walked: the last leg runs along −X.
  EXPECT_LT(agent->transform()->Forward().x, -0.5f);
}

TEST_F(NavFixture, StopsWithinStoppingDistanceAndWhenTold) {
  ASSERT_TRUE(nav.Rebuild(FloorWithWall()));
  NavMeshAgent* agent = Spawn(Vector3(-8, 0, -6));
  agent->Speed = 5;
  agent->Acceleration = 20;
  agent->StoppingDistance = 2;
  ASSERT_TRUE(agent->SetDestination(Vector3(8, 0, -6)));

  Run(1.0f);
  const Vector3 before = agent->transform()->Position();
  agent->SetStopped(true);
  EXPECT_TRUE(agent->IsStopped());
  Run(1.0f);
  // Taken a second after the stop, when braking is over: 5 m/s at 20 m/s² needs 0.25 s. The agent
  // slows down instead of freezing, so this lies beyond `before`.
  const Vector3 halted = agent->transform()->Position();
  Run(0.5f);
  EXPECT_LT(glm::length(agent->transform()->Position() - halted), 1e-3f) << "still moving while stopped";
  EXPECT_TRUE(agent->HasPath()) << "stopping keeps the path";
  EXPECT_GT(halted.x, before.x);

  agent->SetStopped(false);
  // Six seconds at 5 m/s is ample for the 16 m route, so the agent has come to rest. The two
  // bounds catch both stopping too early and running on to the goal.
  Run(6.0f);
  const float d = glm::length(agent->transform()->Position() - Vector3(8, 0, -6));
  EXPECT_LE(d, 2.0f);
  EXPECT_GT(d, 1.0f) << "walked past the stopping distance";
  EXPECT_LT(agent->RemainingDistance(), 2.0f);
}

TEST_F(NavFixture, VelocityCanBeZeroedAndWarpDropsThePath) {
  ASSERT_TRUE(nav.Rebuild(FloorWithWall()));
  NavMeshAgent* agent = Spawn(Vector3(-8, 0, -6));
  // High enough to reach full speed almost at once, so the half second below leaves the agent
  // clearly moving.
  agent->Acceleration = 1000;
  ASSERT_TRUE(agent->SetDestination(Vector3(8, 0, -6)));
  Run(0.5f);
  EXPECT_GT(glm::length(agent->Velocity()), 1.0f);
  EXPECT_GT(agent->DesiredVelocity().x, 1.0f);
  agent->SetVelocity(Vector3(0));
  // Read without a frame in between: the new velocity must show immediately.
  EXPECT_EQ(agent->Velocity(), Vector3(0));

  // Lands on the other side of the wall. The transform moves at once and the old path is dropped,
  // so a caller that wants to go on has to set the destination again.
  EXPECT_TRUE(agent->Warp(Vector3(3, 0, 6)));
  EXPECT_FALSE(agent->HasPath());
  EXPECT_NEAR(agent->transform()->Position().x, 3, 0.01f);
  EXPECT_NEAR(agent->transform()->Position().z, 6, 0.01f);
}

TEST_F(NavFixture, UpdatePositionOffLeavesTheTransformBehind) {
  ASSERT_TRUE(nav.Rebuild(FloorWithWall()));
  NavMeshAgent* agent = Spawn(Vector3(-8, 0, -6));
  // The agent goes on simulating and reports its place through NextPosition, leaving the caller to
  // move the object.
  agent->UpdatePosition = false;
  ASSERT_TRUE(agent->SetDestination(Vector3(8, 0, -6)));
  const Vector3 start = agent->transform()->Position();
  Run(1.0f);
  EXPECT_EQ(agent->transform()->Position(), start);
  EXPECT_GT(agent->NextPosition().x, start.x + 1);
}

TEST_F(NavFixture, OffMeshAgentWarnsOnceAndReportsNoPath) {
  ASSERT_TRUE(nav.Rebuild(FloorWithWall()));
  LogCapture log;
  NavMeshAgent* agent = Spawn(Vector3(100, 0, 100), "Zombie3");
  EXPECT_FALSE(agent->IsOnNavMesh());
  EXPECT_FALSE(agent->SetDestination(Vector3(0, 0, -5)));
  EXPECT_FALSE(agent->HasPath());
  // With no path the remaining distance is 0, the same as on arrival, so callers have to test
  // HasPath() before taking 0 to mean "there".
  EXPECT_EQ(agent->RemainingDistance(), 0.0f);
  // A dozen frames on top of the refused destination must still add up to a single warning.
  Run(0.2f);
  EXPECT_EQ(agent->transform()->Position(), Vector3(100, 0, 100));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("'Zombie3'"));
  EXPECT_TRUE(log.Contains("not on the navigation mesh"));
}

TEST_F(NavFixture, DestinationOffTheMeshHasNoPath) {
  ASSERT_TRUE(nav.Rebuild(FloorWithWall()));
  NavMeshAgent* agent = Spawn(Vector3(-8, 0, -6));
  // Asked while the mesh waits to be built, the answer comes with the build.
  agent->SetDestination(Vector3(0, 0, 50));
  EXPECT_FALSE(agent->HasPath());
  // By now the refusal comes back directly. The first call's result goes unchecked because it may
  // be given before the build has run.
  EXPECT_FALSE(agent->SetDestination(Vector3(0, 0, 50)));
  EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavFixture, FailedBuildWarnsNamingTheLevelAndAgentsStandStill) {
  ASSERT_TRUE(nav.Rebuild(FloorWithWall()));
  NavMeshAgent* agent = Spawn(Vector3(-8, 0, -6));
  ASSERT_TRUE(agent->SetDestination(Vector3(8, 0, -6)));

  struct Case {
    const char* what;
    NavMeshGeometry geometry;
    float cellSize;
    const char* reason;
  };
  NavMeshGeometry wallOnly;
  wallOnly.Name = "Walls";
  // The box is 10 m tall but its top is 0.1 m wide, too narrow for an agent to stand on, so there
  // is geometry but nothing walkable.
  wallOnly.AddBox(Vector3(0, 5, 0), Vector3(0.1f, 10, 10));
  NavMeshGeometry empty;
  empty.Name = "Empty";
  // A far block makes more cells than an int holds: the count once wrapped to a negative product
  // that passed the size check.
  const auto far = [](const char* name, Vector3 at) {
    // Starts from a good level and adds one distant 1 m block, so the extent alone is at fault. At
    // 0.25 m cells, z 1e10 means 4e10 cells along one axis, where an int ends near 2.1e9.
    NavMeshGeometry g = FloorWithWall();
    g.Name = name;
    g.AddBox(at, Vector3(1));
    return g;
  };
  const Case cases[] = {
      {"empty", empty, 0.25f, "no geometry"},
      {"a block at z 1e10", far("FarZ", Vector3(0, 0, 1e10f)), 0.25f, "level too large for the cell size"},
      {"a block at x 1.2e29", far("FarX", Vector3(1.2e29f, 0, 0)), 0.25f, "level too large for the cell size"},
      {"blocks far on both axes", far("FarXZ", Vector3(-3e9f, 0, 3e9f)), 0.25f, "level too large for the cell size"},
      {"nothing walkable", wallOnly, 0.25f, "no walkable surface"},
      {"bad settings", FloorWithWall(), -1.0f, "CellSize"},
  };
  // The cases share one NavMesh and one agent, so each also shows that a failed build leaves no
  // earlier mesh in use. The log capture is made anew per case to count its warnings alone.
  for (const Case& c : cases) {
    LogCapture log;
    nav.Settings.CellSize = c.cellSize;
    // Some failures show only once the mesh is built, when it is first needed.
    EXPECT_FALSE(nav.Rebuild(c.geometry) && nav.IsBuilt()) << c.what;
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.what;
    EXPECT_TRUE(log.Contains("'" + c.geometry.Name + "'")) << c.what;
    EXPECT_TRUE(log.Contains(c.reason)) << c.what;
    EXPECT_FALSE(nav.IsBuilt());
    EXPECT_FALSE(agent->HasPath());
    const Vector3 p = agent->transform()->Position();
    // A frame with no mesh must neither move the agent nor drop it from its place.
    engine.Frame(1.0f / 60);
    EXPECT_EQ(agent->transform()->Position(), p);
  }
  // A later good build picks the agent up again.
  nav.Settings = NavMeshBuildSettings{};
  // The settings were reset just above because the last case left a negative CellSize behind,
  // which would fail this build too.
  ASSERT_TRUE(nav.Rebuild(FloorWithWall()));
  EXPECT_TRUE(agent->IsOnNavMesh());
  EXPECT_TRUE(agent->SetDestination(Vector3(8, 0, -6)));
}

TEST_F(NavFixture, ARebuildReplacedBeforeTheMeshIsNeededIsNeverBuilt) {
  LogCapture log;
  NavMeshGeometry thin;  // would fail once voxelised: its top is narrower than an agent
  thin.Name = "Level1";
  thin.AddBox(Vector3(0, 5, 0), Vector3(0.1f, 10, 10));
  // Accepted because the request is only checked for what can be seen before voxelising; the
  // narrow top would be found out during the build.
  ASSERT_TRUE(nav.Rebuild(thin));
  // Switching on an agent while a build waits must not force that build, or the thin level's
  // warning would be logged.
  NavMeshAgent* agent = Spawn(Vector3(-8, 0, -6));
  ASSERT_TRUE(nav.Rebuild(FloorWithWall()));
  EXPECT_TRUE(agent->IsOnNavMesh()) << "the build waiting at its switch-on places it";
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "the replaced request was built";
}

TEST_F(NavFixture, RebuildForANewLevelReplacesTheMesh) {
  ASSERT_TRUE(nav.Rebuild(FloorWithWall()));
  NavMeshAgent* agent = Spawn(Vector3(-8, 0, -6));
  ASSERT_TRUE(agent->SetDestination(Vector3(-8, 0, 6)));
  // Round the wall, about 31 m: some 15 m to its end, 1 m past it and 15 m back. On the open floor
  // the same goal is 12 m away.
  const float around = agent->RemainingDistance();

  NavMeshGeometry open;
  open.Name = "Level2";
  open.AddBox(Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  ASSERT_TRUE(nav.Rebuild(open));
  ASSERT_TRUE(agent->HasPath()) << "the destination carries over";
  EXPECT_LT(agent->RemainingDistance(), around - 5);
  EXPECT_NEAR(agent->RemainingDistance(), 12, 0.3f);
}

TEST_F(NavFixture, ZeroTimeStepDoesNotMoveAgents) {
  ASSERT_TRUE(nav.Rebuild(FloorWithWall()));
  NavMeshAgent* agent = Spawn(Vector3(-8, 0, -6));
  ASSERT_TRUE(agent->SetDestination(Vector3(8, 0, -6)));
  // Frames now have a time step of 0, so any speed worked out as distance over time would divide
  // by zero; the finite check below catches that.
  engine.GetTime().SetTimeScale(0);
  Run(0.5f);
  EXPECT_NEAR(agent->transform()->Position().x, -8, 0.01f);
  EXPECT_TRUE(Mathf::IsFinite(agent->Velocity()));
}

TEST_F(NavFixture, SamplePositionAndCalculatePath) {
  ASSERT_TRUE(nav.Rebuild(FloorWithWall()));
  NavMeshHit hit;
  // The point is 1 m above the floor and the search reaches 2 m, so it is found at a distance of
  // about 1.
  EXPECT_TRUE(nav.SamplePosition(Vector3(2, 1, 3), 2, hit));
  EXPECT_TRUE(hit.Hit);
  EXPECT_NEAR(hit.Position.y, 0, 0.25f);
  EXPECT_NEAR(hit.Distance, 1, 0.25f);
  // Ten metres up is out of reach. The same `hit` is passed again to show that a miss clears the
  // earlier success.
  EXPECT_FALSE(nav.SamplePosition(Vector3(2, 10, 3), 2, hit));
  EXPECT_FALSE(hit.Hit);

  NavMeshPath path;
  ASSERT_TRUE(nav.CalculatePath(Vector3(-5, 0, -5), Vector3(-5, 0, 5), path));
  EXPECT_EQ(path.Status, NavMeshPathStatus::Complete);
  // Start, goal and at least one turn at the wall's end.
  EXPECT_GE(path.Corners.size(), 3u);
  EXPECT_GT(path.Length(), 20.0f);
  EXPECT_FALSE(nav.CalculatePath(Vector3(-5, 0, -5), Vector3(50, 0, 50), path));
  EXPECT_EQ(path.Status, NavMeshPathStatus::Invalid);
}

TEST_F(NavFixture, PathsCrossTileSeamsAsOnOneTile) {
  ASSERT_TRUE(nav.Rebuild(FloorWithWall()));  // 80 cells: one tile
  NavMeshPath whole;
  ASSERT_TRUE(nav.CalculatePath(Vector3(-5, 0, -5), Vector3(-5, 0, 5), whole));
  // Changes nothing until the next Rebuild. With 0.25 m cells a tile is 16 × 0.25 = 4 m wide, so
  // the 20 m floor has five tiles a side and the route crosses several seams.
  nav.Settings.TileCells = 16;  // 4 m tiles, built side by side
  ASSERT_TRUE(nav.Rebuild(FloorWithWall()));
  NavMeshPath tiled;
  ASSERT_TRUE(nav.CalculatePath(Vector3(-5, 0, -5), Vector3(-5, 0, 5), tiled));
  EXPECT_EQ(tiled.Status, NavMeshPathStatus::Complete);
  EXPECT_NEAR(tiled.Length(), whole.Length(), 0.5f);
  NavMeshAgent* agent = Spawn(Vector3(-8, 0, -6));
  agent->Speed = 6;
  agent->Acceleration = 30;
  ASSERT_TRUE(agent->SetDestination(Vector3(-8, 0, 6)));
  Run(8);
  const Vector3 end = agent->transform()->Position();
  EXPECT_LT(glm::length(Vector3(end.x, 0, end.z) - Vector3(-8, 0, 6)), 0.1f);
}

TEST_F(NavFixture, DisabledAgentLeavesTheCrowd) {
  ASSERT_TRUE(nav.Rebuild(FloorWithWall()));
  NavMeshAgent* agent = Spawn(Vector3(-8, 0, -6));
  ASSERT_TRUE(agent->SetDestination(Vector3(8, 0, -6)));
  // Leaving the crowd drops the path at once, without waiting for a frame. Switching on again puts
  // the agent back on the mesh where its object stands.
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->HasPath());
  Run(0.5f);
  EXPECT_NEAR(agent->transform()->Position().x, -8, 0.01f);
  agent->SetEnabled(true);
  EXPECT_TRUE(agent->IsOnNavMesh());
  engine.DestroyImmediate(agent->gameObject());
  // Runs frames after the object is gone, so a crowd entry still pointing at the destroyed agent
  // would be touched here.
  Run(0.1f);
}

namespace {

// Moves its object sideways every frame, as a strafing soldier's character controller does.
struct Strafer : Behaviour {
  // 2 m/s at the 1/60 s frames that Run uses. World space keeps the direction fixed when the agent
  // turns its object.
  void Update() override { transform()->Translate(Vector3(2.0f / 60, 0, 0), Space::World); }
};

}  // namespace

TEST_F(NavFixture, TransformMovedByOthersCarriesTheAgentAlong) {
  ASSERT_TRUE(nav.Rebuild(FloorWithWall()));
  NavMeshAgent* agent = Spawn(Vector3(-8, 0, -6));
  ASSERT_TRUE(agent->SetDestination(Vector3(-8, 0, 6)));
  // Stopped, so all movement comes from the strafing: -8 + 2 m/s × 1 s = -6. The path must survive
  // being carried along.
  agent->SetStopped(true);
  agent->gameObject()->AddComponent<Strafer>();
  Run(1.0f);
  EXPECT_NEAR(agent->transform()->Position().x, -6, 0.1f);
  EXPECT_NEAR(agent->NextPosition().x, -6, 0.1f);
  EXPECT_TRUE(agent->HasPath());

  // Pushed toward the edge, the agent stays on the mesh and the transform with it.
  Run(8.0f);
  // Eight more seconds would bring the object to x 10, the floor's edge. The mesh ends short of it
  // to leave room for the agent's body, so the agent is held between 9 and 9.7.
  EXPECT_LT(agent->transform()->Position().x, 9.7f);
  EXPECT_GT(agent->transform()->Position().x, 9.0f);
}

TEST(NavMeshGeometry, BadTrianglesAreSkippedWithOneWarning) {
  LogCapture log;
  NavMeshGeometry g;
  g.Name = "Ramp";
  // Three triangles over three vertices: the first is valid, the second uses index 7, past the
  // end, and the third a negative index. The two bad ones share one warning that gives their
  // number.
  g.AddTriangles({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2, 0, 1, 7, -1, 0, 1});
  EXPECT_EQ(g.TriangleCount(), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("'Ramp': 2 triangle(s)"));
}

TEST_F(NavFixture, AgentsSwitchedOnBeforeTheirLevelsMeshWarnOnlyIfItNeverComes) {
  NavMeshGeometry first;
  first.Name = "Level1";
  first.AddBox(Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
  ASSERT_TRUE(nav.Rebuild(first));
  LogCapture log;
  // The next level lies elsewhere; its soldier is switched on, then the mesh is rebuilt.
  NavMeshAgent* agent = Spawn(Vector3(50, 0, 50));
  NavMeshGeometry second;
  second.Name = "Level2";
  second.AddBox(Vector3(50, -0.5f, 50), Vector3(10, 1, 10));
  // Arrives before any frame has run. The warning for an agent off the mesh therefore has to wait,
  // as at switch-on the soldier at (50, 50) was outside the first level, which ends at 5.
  ASSERT_TRUE(nav.Rebuild(second));
  EXPECT_TRUE(agent->SetDestination(Vector3(52, 0, 52)));
  Run(0.1f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}
