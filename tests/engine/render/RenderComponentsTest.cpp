/*
 * Checks the render components by their own arithmetic and bookkeeping rather than by pixels. Most
 * tests build a bare Engine, add one component to a game object and read values straight back from
 * it, so they need no window. A LogCapture opened before the faulty calls shows that bad input is
 * reported. The shader test at the end uses the fixture, because compiling needs a GL context.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Terrain.h"

using namespace engine;

namespace {

TEST(Terrain, TextureWeightsComeFromTheCellUnderThePointAndClampAtTheEdge) {
  Engine e;
  Terrain* t = e.CreateGameObject("Ground")->AddComponent<Terrain>();
  t->transform()->SetPosition({10, 0, 20});
  t->Size = {40, 20};
  t->SetLayers({{}, {}});
  // 4 × 2 cells of 10 × 10 units; layer 1's weight is the cell number / 10.
  std::vector<float> w;
  for (int cell = 0; cell < 8; ++cell) w.insert(w.end(), {1 - cell / 10.0f, cell / 10.0f});
  t->SetTextureWeights(4, 2, w);
  struct Case {
    Vector3 at;
    int cell;
  };
  // The terrain covers x 10 to 50 and z 20 to 40, and cells count along X first. At x 45, z 35 the
  // offsets 35 and 15 give column 3 of row 1, so cell 1 × 4 + 3 = 7. Exactly x = 30 already
  // belongs to cell 2, and x = 1000 clamps to column 3.
  for (const Case& c : {Case{{11, 0, 21}, 0}, Case{{29.9f, 5, 21}, 1}, Case{{30, 0, 21}, 2}, Case{{45, 0, 35}, 7},
                        Case{{-100, 0, 21}, 0}, Case{{1000, 0, 21}, 3}, Case{{11, 0, -50}, 0}, Case{{49, 0, 999}, 7}}) {
    const std::vector<float> got = t->GetTextureWeights(c.at);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_FLOAT_EQ(got[1], c.cell / 10.0f) << c.at.x << ", " << c.at.z;
  }
}

TEST(Terrain, HeightsInterpolateAndBadGridsAreRefused) {
  Engine e;
  Terrain* t = e.CreateGameObject("Ground")->AddComponent<Terrain>();
  t->transform()->SetPosition({0, 1, 0});
  t->Size = {10, 10};
  t->SetHeights(2, 2, {0, 2, 0, 2});  // rises toward +X
  // Half-way along X the grid gives 1 and the object's own height adds 1. Past the edge x is
  // clamped, which gives 2 + 1 = 3.
  EXPECT_FLOAT_EQ(t->SampleHeight({5, 0, 3}), 2.0f);
  EXPECT_FLOAT_EQ(t->SampleHeight({50, 0, 3}), 3.0f);
  LogCapture log;
  // Nine heights are needed and two given, so the call must leave the grid as it was.
  t->SetHeights(3, 3, {1, 2});
  t->SetTextureWeights(2, 2, {1});
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_FLOAT_EQ(t->SampleHeight({5, 0, 3}), 2.0f) << "the old grid stays";
}

TEST(ParticleSystem, BurstsRatesLifetimesAndTheCap) {
  Engine e;
  ParticleSettings s;
  s.Duration = 1;
  s.Looping = false;
  s.EmissionRate = 10;
  s.Bursts = {{0, 5}, {0.5f, 3}};
  s.Lifetime = {0.3f, 0.3f};
  ParticleSystem* ps = e.CreateGameObject("Fx")->AddComponent<ParticleSystem>(s);
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_EQ(ps->ParticleCount(), 5);  // the burst at 0 is out at once
  // Ten a second for 0.25 s makes 2.5 particles: two come out and the half is carried, so the next
  // 0.3 s yields 0.5 + 3 = 3.5, three more.
  ps->Simulate(0.25f);
  EXPECT_EQ(ps->ParticleCount(), 5 + 2);
  ps->Simulate(0.3f);  // all seven reached their 0.3 s; the burst at 0.5 and 3.5 s of rate came
  EXPECT_EQ(ps->ParticleCount(), 3 + 3);
  // The clock reaches 1.55 s, past the one-second Duration, and without looping the emission ends.
  // Particles may outlive it, so IsAlive is checked a step later, when they have passed their 0.3
  // s too.
  ps->Simulate(1.0f);
  EXPECT_FALSE(ps->IsPlaying());
  ps->Simulate(1.0f);
  EXPECT_FALSE(ps->IsAlive());
  ps->Settings.MaxParticles = 4;
  // Emitting by hand works on a stopped system, but the cap still holds.
  ps->Emit(10);
  EXPECT_EQ(ps->ParticleCount(), 4);
}

TEST(ParticleSystem, GravityPullsAndColourFollowsAge) {
  Engine e;
  ParticleSettings s = ParticleSettings::Blood();
  // With no starting speed the velocity is gravity's alone: 9.81 × 0.1 s = 0.981 downwards.
  s.Speed = {0, 0};
  // Keeps the effect from emitting by itself, so the particle read below is the one from Emit.
  s.PlayOnAwake = false;
  ParticleSystem* ps = e.CreateGameObject("Blood")->AddComponent<ParticleSystem>(s);
  EXPECT_EQ(ps->ParticleCount(), 0);
  ps->Emit(1);
  ps->Simulate(0.1f);
  const Particle& p = ps->Particles()[0];
  EXPECT_NEAR(p.Velocity.y, -0.981f, 1e-4f);
  EXPECT_LT(p.Position.y, 0);
  const Color c = ps->ColorOf(p);
  const float t = p.Age / p.Lifetime;
  EXPECT_NEAR(c.a, 1 - t, 1e-4f);
}

TEST(ParticleSystem, FrozenWithTheGame) {
  Engine e;
  ParticleSystem* ps = e.CreateGameObject("Rain")->AddComponent<ParticleSystem>(ParticleSettings::Rain());
  e.Frame(0.1f);
  const int count = ps->ParticleCount();
  EXPECT_GT(count, 0);
  // Scale 0 makes the frame's game time zero, so the system must neither emit nor retire
  // particles.
  e.GetTime().SetTimeScale(0);
  e.Frame(0.1f);
  EXPECT_EQ(ps->ParticleCount(), count);
}

TEST(LineRenderer, PointsGrowShrinkAndRefuseBadIndices) {
  Engine e;
  LineRenderer* line = e.CreateGameObject("Path")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(1, {1, 2, 3});
  // A new point copies the last one, so a longer line does not jump to the origin.
  line->SetPositionCount(3);
  EXPECT_EQ(line->GetPosition(2), Vector3(1, 2, 3));
  LogCapture log;
  line->SetPosition(3, {0, 0, 0});
  EXPECT_TRUE(log.Contains("line point 3 is outside the 3 points"));
  line->SetPositionCount(-1);
  EXPECT_EQ(line->PositionCount(), 0);
  line->UseWorldSpace = false;
  line->transform()->SetPosition({10, 0, 0});
  // In local space the object's position is added to the point: 1 + 10 = 11.
  line->SetPositions({{1, 0, 0}});
  EXPECT_EQ(line->WorldPositions()[0], Vector3(11, 0, 0));
}

TEST(Camera, WorldPointsMapToTheViewportLeftHanded) {
  Engine e;
  Camera* cam = e.CreateGameObject("Camera")->AddComponent<Camera>();
  cam->FieldOfView = 90;
  const Vector3 ahead = cam->WorldToViewportPoint({0, 0, 10}, 1);
  EXPECT_NEAR(ahead.x, 0.5f, 1e-5f);
  EXPECT_NEAR(ahead.y, 0.5f, 1e-5f);
  EXPECT_NEAR(ahead.z, 10, 1e-4f);
  // At 90° and aspect 1 the half-height at depth 10 is 10 units, so x is 0.5 + 0.5 × 5 / 10 =
  // 0.75. The returned z is the distance ahead in world units.
  const Vector3 upRight = cam->WorldToViewportPoint({5, 10, 10}, 1);  // half-way right, at the top edge
  EXPECT_NEAR(upRight.x, 0.75f, 1e-5f);
  EXPECT_NEAR(upRight.y, 1.0f, 1e-5f);
  EXPECT_LT(cam->WorldToViewportPoint({0, 0, -3}, 1).z, 0) << "behind the camera";
}

TEST(Material, OwnInstanceAndTextureOffsetByPropertyName) {
  auto shared = std::make_shared<Material>(Color::Red());
  MeshRenderer a(nullptr, shared), b(nullptr, shared);
  // GetMaterial gives the renderer its own copy to change, while b goes on using the shared one.
  a.GetMaterial().SetTextureOffset("_MainTex", {2, 0});
  EXPECT_EQ(a.GetMaterial().GetTextureOffset("_MainTex"), Vector2(2, 0));
  EXPECT_EQ(b.SharedMaterial()->Offset, Vector2(0, 0)) << "the shared material is untouched";
  LogCapture log;
  a.GetMaterial().SetTextureOffset("_BumpMap", {1, 1});
  EXPECT_TRUE(log.Contains("_BumpMap"));
  EXPECT_EQ(a.GetMaterial().Offset, Vector2(2, 0));
}

TEST(Texture, BadPixelsAndMissingFilesAreNamed) {
  LogCapture log;
  EXPECT_EQ(Texture::FromPixels(PixelBuffer()), nullptr);
  EXPECT_EQ(Texture::FromFile("/no/such/picture.png"), nullptr);
  EXPECT_TRUE(log.Contains("/no/such/picture.png"));
}

TEST(FrameLimiter, SleepsOutTheRestOfTheFrameBudget) {
  struct Case {
    int fps;
    double elapsed, expected;
  };
  // The rest is 1 / fps − elapsed, not below zero: at 30 fps 33.3 − 10 = 23.3 ms, while at 60 fps
  // a 20 ms frame has overrun its 16.7. A rate of zero or less means no limit and no sleep.
  for (const Case& c : {Case{30, 0.010, 1.0 / 30 - 0.010}, Case{60, 0.02, 0}, Case{-1, 0, 0}, Case{0, 0, 0}})
    EXPECT_NEAR(FrameLimiter::RemainingSeconds(c.fps, c.elapsed), c.expected, 1e-9) << c.fps;
}

using ShaderTest = engine::testing::RenderFixture;

TEST_F(ShaderTest, ABrokenProgramIsReportedOnceAndDrawsNothing) {
  EXPECT_EQ(Shader::VersionHeader(false), "#version 330 core\n");
  EXPECT_EQ(Shader::VersionHeader(true).rfind("#version 300 es\n", 0), 0u);
  LogCapture log;
  // The undeclared name breaks the fragment stage alone. The log is already open, so the error is
  // counted whether it comes from the constructor or from the first Use.
  Shader broken("broken", "void main() { gl_Position = vec4(0.0); }", "out vec4 o; void main() { o = nonsense; }");
  EXPECT_FALSE(broken.Use());
  EXPECT_FALSE(broken.Use());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("shader broken (fragment) does not compile"));
}

}  // namespace
