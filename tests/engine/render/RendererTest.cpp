/*
 * Draws small scenes through the real renderer and checks the pixels read back, or the draw calls
 * and triangles counted for the last frame. A test places objects, calls Frame, then samples where
 * projection says they land: with the camera's 60° vertical view, a point x units aside at depth z
 * lies x / z / tan(30°) × half the height from the centre. Row 0 is the top of the picture. The
 * sky costs one draw call and one triangle, a solid clear colour none, which the expected counts
 * rely on. The last test runs without a window.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "RenderFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/procedural/ModelBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Terrain.h"

using namespace engine;
using engine::testing::Describe;
using engine::testing::Near;
using engine::testing::RenderFixture;

namespace {

const Color Red{1, 0, 0, 1};
const Color Blue{0, 0, 1, 1};
const Color Green{0, 1, 0, 1};

using RendererTest = RenderFixture;

TEST_F(RendererTest, SkyFillsTheViewAndAnObjectShowsItsColourWhereItStands) {
  AddBox({0, 0, 5}, Red);
  PixelBuffer shot = Frame();
  ASSERT_EQ(shot.Width, Width);
  ASSERT_EQ(shot.Height, Height);
  // The box's front face is at depth 4.5 and reaches about 11 pixels from the centre, so the
  // middle pixel is inside it and the corners are sky.
  EXPECT_TRUE(Near(shot.At(Width / 2, Height / 2), Red)) << Describe(shot.At(Width / 2, Height / 2));
  EXPECT_TRUE(Near(shot.At(2, 2), SkyColor)) << Describe(shot.At(2, 2));
  EXPECT_TRUE(Near(shot.At(Width - 3, Height - 3), SkyColor));
}

TEST_F(RendererTest, WorldAxesAreLeftHandedOnScreen) {
  camera->FieldOfView = 90;
  AddBox({2, 0, 5}, Red, false, Vector3(0.5f));   // right
  AddBox({0, 2, 5}, Blue, false, Vector3(0.5f));  // up
  PixelBuffer shot = Frame();
  // At 90° vertical, x/z = 0.4 lands 0.4 × (half height) from the centre.
  const int dx = int(0.4f * Height / 2), dy = int(0.4f * Height / 2);
  EXPECT_TRUE(Near(shot.At(Width / 2 + dx, Height / 2), Red)) << Describe(shot.At(Width / 2 + dx, Height / 2));
  EXPECT_TRUE(Near(shot.At(Width / 2, Height / 2 - dy), Blue)) << Describe(shot.At(Width / 2, Height / 2 - dy));
  // The mirrored spot must be empty, so a flipped X axis cannot pass.
  EXPECT_TRUE(Near(shot.At(Width / 2 - dx, Height / 2), SkyColor));
}

TEST_F(RendererTest, EveryPrimitiveShowsItsOutsideToTheCamera) {
  struct Case {
    const char* name;
    std::shared_ptr<Mesh> mesh;
  };
  for (const Case& c : {Case{"box", MeshPrimitives::Box()}, Case{"sphere", MeshPrimitives::Sphere()},
                        Case{"capsule", MeshPrimitives::Capsule()}, Case{"cylinder", MeshPrimitives::Cylinder()}}) {
    // Each shape gets its own engine on the window's context, so no earlier shape can colour the
    // centre pixel.
    Engine e;
    Renderer& r = e.GetService<Renderer>();
    r.AttachContext(Width, Height);
    r.SetOptions(PlainOptions());
    e.CreateGameObject("Camera")->AddComponent<Camera>()->ClearFlags = CameraClear::SolidColor;
    GameObject* g = e.CreateGameObject(c.name);
    g->transform()->SetPosition({0, 0, 4});
    auto material = std::make_shared<Material>(Green);
    material->Unlit = true;
    g->AddComponent<MeshRenderer>(c.mesh, material);
    e.Frame(1 / 60.0f);
    EXPECT_TRUE(Near(r.ReadScreen().At(Width / 2, Height / 2), Green)) << c.name << " is culled from outside";
  }
}

TEST_F(RendererTest, SunLightsFacesTowardItAndShadowsDarkenTheGround) {
  settings->AmbientLight = {0.2f, 0.2f, 0.2f, 1};
  GameObject* sun = engine.CreateGameObject("Sun");
  // The light moves one unit toward +X for each unit it falls, so the box 4 units up throws its
  // shadow 4 units aside.
  sun->transform()->SetForward({1, -1, 0});  // 45° down toward +X
  sun->AddComponent<Light>();
  camera->transform()->SetPosition({0, 10, 0});
  // The small Z part keeps the view from being exactly parallel to the up axis, where its roll
  // would be undefined. It puts +Z at the top of the picture and +X on the right.
  camera->transform()->SetForward({0, -1, 0.0001f});
  GameObject* ground = engine.CreateGameObject("Ground");
  ground->AddComponent<MeshRenderer>(MeshPrimitives::Plane(40, 40), std::make_shared<Material>(Color::White()));
  AddBox({0, 4, 0}, Red, true, Vector3(2, 0.2f, 2));  // its shadow falls 4 units toward +X
  PixelBuffer shot = Frame();
  // The ground is 10 units below the camera: 0.4 / 0.577 × 60 gives 41 pixels. The box reaches
  // only about 18 pixels from the centre, so neither ground sample hits it.
  const int fourUnits = int(4.0f / 10.0f / std::tan(30 * Mathf::Deg2Rad) * Height / 2);
  const Color lit = shot.At(Width / 2 - fourUnits, Height / 2);
  const Color shaded = shot.At(Width / 2 + fourUnits, Height / 2);
  // Ambient 0.2 plus the cosine of 45°, about 0.907. The box's top faces up as the ground does, so
  // the same factor applies to its red.
  const float sunOnGround = 0.2f + std::sqrt(0.5f);
  EXPECT_TRUE(Near(shot.At(Width / 2, Height / 2), Color(sunOnGround, 0, 0)))
      << Describe(shot.At(Width / 2, Height / 2));
  EXPECT_TRUE(Near(lit, Color(sunOnGround, sunOnGround, sunOnGround), 0.06f)) << Describe(lit);
  EXPECT_TRUE(Near(shaded, Color(0.2f, 0.2f, 0.2f), 0.06f)) << Describe(shaded);
}

TEST_F(RendererTest, LinearFogHidesDistantObjectsInTheFogColour) {
  settings->Fog = FogMode::Linear;
  settings->FogStart = 1;
  settings->FogEnd = 4;
  settings->FogColor = {0.5f, 0.5f, 0.5f, 1};
  // White ambient from above and below shows the boxes in their full colours without a sun,
  // leaving fog as the one thing that changes them.
  settings->AmbientLight = settings->GroundAmbient = Color::White();
  // At the box's centre, fog is (2.5 − 1) / (4 − 1) = 0.5, which mixes red and grey to (0.75,
  // 0.25, 0.25). The visible front face is at depth 2, a third of the way in, and gives about
  // (0.83, 0.17, 0.17), hence the wider tolerance.
  AddBox({0, 0, 2.5f}, Red, true);
  // The wall is large enough to fill the view, so the corner pixel tests fogged geometry and not
  // the sky.
  AddBox({0, 0, 20}, Blue, true, Vector3(20));
  PixelBuffer shot = Frame();
  // The near box is half-way into the fog; the far wall is lost in it.
  EXPECT_TRUE(Near(shot.At(Width / 2, Height / 2), {0.75f, 0.25f, 0.25f}, 0.1f))
      << Describe(shot.At(Width / 2, Height / 2));
  EXPECT_TRUE(Near(shot.At(3, 3), settings->FogColor)) << Describe(shot.At(3, 3));
}

TEST_F(RendererTest, TextureOffsetShiftsTheMainTexture) {
  PixelBuffer pixels(2, 1);
  pixels.Set(0, 0, Red);
  pixels.Set(1, 0, Blue);
  // Nearest filtering keeps the two texels from blending, and Repeat brings coordinates pushed
  // past 1 back to the first texel.
  auto texture = std::make_shared<Texture>(std::move(pixels), TextureWrap::Repeat, TextureFilter::Nearest);
  MeshRenderer* quad = AddBox({0, 0, 3}, Color::White(), false, Vector3(8, 8, 0.1f));
  quad->GetMaterial().MainTexture = texture;
  const int left = Width / 2 - 10, right = Width / 2 + 10;
  // The near face's U runs along world −X or +X; find it from the first frame.
  PixelBuffer before = Frame();
  const bool redOnLeft = Near(before.At(left, Height / 2), Red);
  EXPECT_TRUE(Near(before.At(redOnLeft ? right : left, Height / 2), Blue));
  // Half the width of a two-texel picture is one texel, so the colours must change places
  // whichever way U runs.
  quad->GetMaterial().SetTextureOffset("_MainTex", {0.5f, 0});
  PixelBuffer shifted = Frame();
  EXPECT_TRUE(Near(shifted.At(left, Height / 2), redOnLeft ? Blue : Red)) << Describe(shifted.At(left, Height / 2));
  EXPECT_TRUE(Near(shifted.At(right, Height / 2), redOnLeft ? Red : Blue));
}

// Far away, a fine checker of linear-filtered texels blends to its mean through the mip levels
// (of odd and even sizes) instead of showing one of its colours, or none.
TEST_F(RendererTest, AMinifiedTextureShowsTheMeanOfItsTexels) {
  // The width is odd, so halving it for the next level leaves a remainder; each column of 64 holds
  // 32 texels of either colour, which makes the mean exactly half red and half blue.
  PixelBuffer pixels(63, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 63; ++x) pixels.Set(x, y, (x + y) % 2 ? Red : Blue);
  // At depth 40 the box is about 5 pixels wide, so some 12 texels fall on each pixel across.
  MeshRenderer* box = AddBox({0, 0, 40}, Color::White(), false, Vector3(2, 2, 0.1f));
  box->GetMaterial().MainTexture = Texture::FromPixels(std::move(pixels));
  const PixelBuffer shot = Frame();
  EXPECT_TRUE(Near(shot.At(Width / 2, Height / 2), {0.5f, 0, 0.5f}, 0.1f)) << Describe(shot.At(Width / 2, Height / 2));
}

TEST_F(RendererTest, RepeatedMeshesAreInstancedIntoOneDrawCall) {
  auto mesh = MeshPrimitives::Sphere(0.4f);
  // Under this limit the balls could be merged into one mesh instead, and the counts below would
  // no longer speak for instancing.
  ASSERT_GT(mesh->Vertices().size() * 50, DrawBatches::MaxMergedVertices) << "too few vertices to stay instanced";
  for (int i = 0; i < 50; ++i) {
    GameObject* g = engine.CreateGameObject("Ball");
    // Ten columns and five rows at depth 20 stay inside the view, so culling drops none of the 50.
    g->transform()->SetPosition({float(i % 10) - 5, float(i / 10) - 2, 20});
    // Each ball has its own material and colour, so one draw call also means that a differing
    // colour does not split the batch.
    g->AddComponent<MeshRenderer>(mesh, std::make_shared<Material>(Color(i / 50.0f, 0.5f, 0.5f)));
  }
  Frame();
  // The sky, then one instanced draw of every ball (and one more for their shadows when a sun
  // exists); the plain picture needs no finishing pass.
  EXPECT_EQ(renderer->Stats().DrawCalls, 2);
  EXPECT_EQ(renderer->Stats().Triangles, 1 + 50 * mesh->TriangleCount());
}

TEST_F(RendererTest, SmallBatchesAreMergedAndLookAsTheyWouldAlone) {
  settings->AmbientLight = {0.2f, 0.2f, 0.2f, 1};
  GameObject* sun = engine.CreateGameObject("Sun");
  sun->transform()->SetForward({0.3f, -0.5f, 1});
  sun->AddComponent<Light>()->Intensity = 0.6f;  // shading below white, so it can be compared
  // Turned and stretched, so a wrong position or normal transform shows in its shading.
  MeshRenderer* alone = AddBox({-1.2f, 0, 6}, Red, true, Vector3(1, 1.5f, 0.8f));
  alone->transform()->SetEulerAngles({20, 35, 10});
  alone->transform()->SetLocalScale({1.2f, 1, 0.7f});
  // The box is drawn alone first as the reference; the same box is compared again after others
  // have joined its batch.
  const PixelBuffer before = Frame();
  EXPECT_EQ(renderer->Stats().DrawCalls, 3);  // shadows, the box, the sky

  AddBox({1.2f, 0, 6}, Blue, true)->transform()->SetEulerAngles({0, 20, 0});
  // A mesh shared by a few renderers joins the merge too.
  auto cube = MeshPrimitives::Box(Vector3(0.3f));
  for (float y : {-1.5f, 1.5f}) {
    GameObject* g = engine.CreateGameObject("Cube");
    g->transform()->SetPosition({1.2f, y, 6});
    g->AddComponent<MeshRenderer>(cube, std::make_shared<Material>(Green));
  }
  const PixelBuffer merged = Frame();
  EXPECT_EQ(renderer->Stats().DrawCalls, 3);  // still one call for the shadows and one for every box
  // Four boxes of 12 triangles are drawn once for the shadows and once for the picture, plus the
  // sky's one: 48 + 48 + 1 = 97.
  EXPECT_EQ(renderer->Stats().Triangles, 4 * 12 + 4 * 12 + 1);
  // 0.2 / 0.577 × 60 gives 20 pixels from the centre, for both the red and the blue box.
  const int offset = int(1.2f / 6.0f / std::tan(30 * Mathf::Deg2Rad) * Height / 2);
  for (int dy : {-8, 0, 8}) {
    const Color a = before.At(Width / 2 - offset, Height / 2 + dy), b = merged.At(Width / 2 - offset, Height / 2 + dy);
    // Two steps of an 8-bit channel leave room for rounding, but not for a changed normal or
    // position.
    EXPECT_TRUE(Near(a, b, 2 / 255.0f)) << Describe(a) << " became " << Describe(b);
  }
  const Color other = merged.At(Width / 2 + offset, Height / 2);
  // The exact shade depends on the face that is hit, so it is enough that blue is present and the
  // other channels are nearly absent.
  EXPECT_TRUE(other.b > 0.2f && other.r < 0.05f && other.g < 0.05f) << Describe(other);
  const int cubeRows = int(1.5f / 6.0f / std::tan(30 * Mathf::Deg2Rad) * Height / 2);
  for (int row : {Height / 2 - cubeRows, Height / 2 + cubeRows}) {
    const Color shared = merged.At(Width / 2 + offset, row);
    EXPECT_TRUE(shared.g > 0.2f && shared.r < 0.05f && shared.b < 0.05f) << Describe(shared);
  }
}

TEST_F(RendererTest, SeeThroughLargeOrDifferentlyTexturedMeshesAreNotMerged) {
  // AddBox makes a new material for each box, so these three can share a call only if materials
  // are compared by what they hold.
  for (float x : {-3.0f, -1.0f, 1.0f}) AddBox({x, 1.5f, 8}, Red);
  AddBox({3, 1.5f, 8}, Color(0, 0, 1, 0.5f));                  // see-through: keeps its place in the order
  AddBox({-2, -1.5f, 8}, Green)->GetMaterial().MainTexture =  // another texture: another state
      std::make_shared<Texture>(PixelBuffer(2, 2));
  AddBox({0, -1.5f, 8}, Green)->MeshData = MeshPrimitives::Sphere(0.5f, 96);  // too many vertices
  // Guards the premise: the sphere must exceed the limit by itself, or it might be merged and the
  // count would change.
  ASSERT_GT(MeshPrimitives::Sphere(0.5f, 96)->Vertices().size(), DrawBatches::MaxMergedVertices);
  Frame();
  // The sky, the three red boxes together, the textured box, the sphere and the see-through box.
  EXPECT_EQ(renderer->Stats().DrawCalls, 5);
}

TEST_F(RendererTest, ObjectsOutsideTheViewOrTheCullingMaskAreNotDrawn) {
  // This box is on a layer the mask lets through, so only its place behind the camera can remove
  // it; the blue one is in view and only the mask can hide it.
  AddBox({0, 0, -5}, Red);  // behind the camera
  MeshRenderer* hidden = AddBox({0, 0, 5}, Blue);
  hidden->gameObject()->Layer = 3;
  camera->CullingMask = LayerMask(~(1u << 3));
  PixelBuffer shot = Frame();
  EXPECT_EQ(renderer->Stats().DrawCalls, 1);  // the sky alone
  EXPECT_TRUE(Near(shot.At(Width / 2, Height / 2), SkyColor));
}

TEST_F(RendererTest, ComposedModelKeepsPartColoursInOneDrawCall) {
  auto part = MeshPrimitives::Box();
  ModelBuilder builder;
  // The colours go into the mesh itself, so the two parts can be drawn with one material. The
  // second part is also turned by 45°, and its middle still lies at x = 1.
  builder.Add(*part, {-1, 0, 0}, Red).Add(*part, {1, 0, 0}, Blue, Mathf::Euler(0, 45, 0));
  auto figure = builder.Build();
  EXPECT_EQ(figure->TriangleCount(), 2 * part->TriangleCount());
  GameObject* g = engine.CreateGameObject("Figure");
  g->transform()->SetPosition({0, 0, 6});
  auto material = std::make_shared<Material>();
  material->Unlit = true;
  g->AddComponent<MeshRenderer>(figure, material);
  // Without the sky's draw call the figure's own is the only one counted.
  camera->ClearFlags = CameraClear::SolidColor;
  PixelBuffer shot = Frame();
  EXPECT_EQ(renderer->Stats().DrawCalls, 1);
  // 1 / 6 / 0.577 × 60 gives 17 pixels, the centre of a part.
  const int offset = int(1.0f / 6.0f / std::tan(30 * Mathf::Deg2Rad) * Height / 2);
  EXPECT_TRUE(Near(shot.At(Width / 2 - offset, Height / 2), Red)) << Describe(shot.At(Width / 2 - offset, Height / 2));
  EXPECT_TRUE(Near(shot.At(Width / 2 + offset, Height / 2), Blue)) << Describe(shot.At(Width / 2 + offset, Height / 2));
}

TEST_F(RendererTest, CameraWithATargetTextureDrawsIntoItAndNotOnScreen) {
  auto radar = std::make_shared<RenderTexture>(32, 32);
  GameObject* top = engine.CreateGameObject("RadarCamera");
  // From z = 10 looking toward −Z this camera has the red box ahead and the wall at z = 15 behind
  // it, while the screen camera at the origin sees both.
  top->transform()->SetPosition({0, 0, 10});
  top->transform()->SetForward({0, 0, -1});
  Camera* radarCamera = top->AddComponent<Camera>();
  radarCamera->TargetTexture = radar;
  radarCamera->ClearFlags = CameraClear::SolidColor;
  radarCamera->BackgroundColor = Color::Black();
  AddBox({0, 0, 5}, Red);
  AddBox({0, 0, 15}, Green, false, Vector3(30, 30, 1));  // behind the radar camera, out of its view
  PixelBuffer screen = Frame();
  PixelBuffer picture = radar->ReadPixels();
  EXPECT_TRUE(Near(picture.At(16, 16), Red)) << Describe(picture.At(16, 16));
  EXPECT_TRUE(Near(screen.At(Width / 2, Height / 2), Red));
  // The wall fills the screen camera's view, so the corner would be black or sky if the radar's
  // picture or settings had reached the screen.
  EXPECT_TRUE(Near(screen.At(2, 2), Green)) << "the screen camera sees the wall";
}

TEST_F(RendererTest, ATargetCameraWithARedrawIntervalRedrawsOnlyOnItsFrames) {
  auto radar = std::make_shared<RenderTexture>(8, 8);
  GameObject* top = engine.CreateGameObject("RadarCamera");
  top->transform()->SetPosition({0, 0, 0});
  Camera* radarCamera = top->AddComponent<Camera>();
  radarCamera->TargetTexture = radar;
  radarCamera->ClearFlags = CameraClear::SolidColor;
  radarCamera->RedrawInterval = 3;
  MeshRenderer* box = AddBox({0, 0, 5}, Red);
  // The first frame draws; the next two keep the picture, the fourth draws again.
  const Color expected[] = {Red, Red, Red, Green, Green};
  for (int frame = 0; frame < 5; ++frame) {
    Frame();
    EXPECT_TRUE(Near(radar->ReadPixels().At(4, 4), expected[frame])) << "frame " << frame;
    // The box turns green only after frame 0 has been checked. Frames 1 and 2 can therefore show
    // red only from the kept picture, and frame 3 is the first to pick up the change.
    box->GetMaterial().MainColor = Green;
  }
}

// On a 16-texel picture a unit box 5 away spans about 5.5 texels and one 40 away less than one.
TEST_F(RendererTest, ACameraLeavesOutObjectsSmallerThanItsMinimumPixelSize) {
  auto radar = std::make_shared<RenderTexture>(16, 16);
  GameObject* top = engine.CreateGameObject("RadarCamera");
  Camera* radarCamera = top->AddComponent<Camera>();
  radarCamera->TargetTexture = radar;
  radarCamera->ClearFlags = CameraClear::SolidColor;
  radarCamera->BackgroundColor = Color::Black();
  radarCamera->MinimumPixelSize = 3;
  // With the screen camera off, the counted triangles come from the radar camera alone, and its
  // solid background adds none.
  camera->gameObject()->SetActive(false);
  AddBox({-1.5f, 0, 5}, Red);
  AddBox({0.3f, 0, 40}, Green);
  const int box = MeshPrimitives::Box()->TriangleCount();
  Frame();
  EXPECT_EQ(renderer->Stats().Triangles, box) << "the far box is left out";
  radarCamera->MinimumPixelSize = 0;
  Frame();
  EXPECT_EQ(renderer->Stats().Triangles, 2 * box) << "with no minimum both are drawn";
}

TEST_F(RendererTest, LineRendererDrawsItsPointsAsARibbon) {
  LineRenderer* line = engine.CreateGameObject("Path")->AddComponent<LineRenderer>();
  line->StartColor = line->EndColor = Red;
  line->StartWidth = line->EndWidth = 0.3f;
  // At depth 5 the 0.3-unit ribbon is about 6 pixels high. The sample at a quarter of the width
  // lies near x = −1.9, inside the first segment, and the one 30 rows higher is well clear of it.
  line->SetPositions({{-3, 0, 5}, {0, 0, 5}, {3, 0, 5}});
  PixelBuffer shot = Frame();
  EXPECT_TRUE(Near(shot.At(Width / 4, Height / 2), Red)) << Describe(shot.At(Width / 4, Height / 2));
  EXPECT_TRUE(Near(shot.At(Width / 4, Height / 4), SkyColor));
}

TEST_F(RendererTest, ParticlesAppearAroundTheirEmitter) {
  ParticleSettings s = ParticleSettings::GroundMarker();
  // The overrides make the result predictable: no speed keeps the particle at the emitter, equal
  // colours remove the change with age, and without additive blending the green is not summed with
  // the sky behind it.
  s.Speed = {0, 0};
  s.Size = {2, 2};
  s.EndColor = s.StartColor = Green;
  s.Additive = false;
  GameObject* g = engine.CreateGameObject("Marker");
  g->transform()->SetPosition({0, 0, 5});
  ParticleSystem* ps = g->AddComponent<ParticleSystem>(s);
  ps->Emit(1);
  PixelBuffer shot = Frame();
  EXPECT_TRUE(Near(shot.At(Width / 2, Height / 2), Green)) << Describe(shot.At(Width / 2, Height / 2));
}

TEST_F(RendererTest, TerrainPaintsItsLayerColoursByWeight) {
  Terrain* t = engine.CreateGameObject("Ground")->AddComponent<Terrain>();
  t->transform()->SetPosition({-10, -1, 0});
  t->Size = {20, 20};
  t->SetHeights(21, 21, std::vector<float>(21 * 21, 0.0f));
  t->GroundMaterial.Unlit = true;
  t->SetLayers({{nullptr, Red}, {nullptr, Blue}});
  // Two cells along X with two weights each: the first is all layer 0, the second all layer 1.
  t->SetTextureWeights(2, 1, {1, 0, 0, 1});  // left half red, right half blue
  camera->transform()->SetPosition({0, 8, 10});
  camera->transform()->SetForward({0, -1, 0.0001f});
  PixelBuffer shot = Frame();
  // The camera is 9 units above the ground, so 60 pixels from the centre is about 5.2 units, close
  // to the middle of a cell and far from the border between the colours.
  EXPECT_TRUE(Near(shot.At(Width / 8, Height / 2), Red)) << Describe(shot.At(Width / 8, Height / 2));
  EXPECT_TRUE(Near(shot.At(Width * 7 / 8, Height / 2), Blue)) << Describe(shot.At(Width * 7 / 8, Height / 2));
}

TEST_F(RendererTest, ScreenshotWritesTheLastFrameAsPng) {
  AddBox({0, 0, 5}, Red);
  LogCapture log;
  // The process id keeps test runs at the same time from writing to one file.
  const std::string path = ::testing::TempDir() + "render_shot_" + std::to_string(::getpid()) + ".png";
  EXPECT_FALSE(renderer->SaveScreenshot(path));  // nothing drawn yet
  EXPECT_TRUE(log.Contains("no frame has been drawn"));
  Frame();
  ASSERT_TRUE(renderer->SaveScreenshot(path));
  // Reading the file back checks the size and both colours after a full round trip through PNG.
  PixelBuffer back = PixelBuffer::LoadImageFile(path);
  ASSERT_EQ(back.Width, Width);
  EXPECT_TRUE(Near(back.At(Width / 2, Height / 2), Red));
  EXPECT_TRUE(Near(back.At(1, 1), SkyColor));
  std::remove(path.c_str());
  // A directory that does not exist makes the write itself fail although a frame is ready, and the
  // log must name the path.
  EXPECT_FALSE(renderer->SaveScreenshot("/nonexistent-dir/shot.png"));
  EXPECT_TRUE(log.Contains("/nonexistent-dir/shot.png"));
}

TEST_F(RendererTest, EverythingIsRebuiltFromCpuCopiesAfterALostContext) {
  PixelBuffer pixels(1, 1);
  // The material is white, so blue can come only from the texture, and seeing it later proves that
  // the pixels were uploaded again.
  pixels.Set(0, 0, Blue);
  MeshRenderer* box = AddBox({0, 0, 5}, Color::White());
  box->GetMaterial().MainTexture = Texture::FromPixels(std::move(pixels));
  Frame();
  renderer->RebuildGpuResources();
  // The last picture goes with the old resources, so there is nothing to read until another frame
  // is drawn.
  EXPECT_TRUE(renderer->ReadScreen().Empty());
  PixelBuffer shot = Frame();
  EXPECT_TRUE(Near(shot.At(Width / 2, Height / 2), Blue)) << Describe(shot.At(Width / 2, Height / 2));
  EXPECT_TRUE(Near(shot.At(1, 1), SkyColor));
}

TEST_F(RendererTest, ResizeChangesThePictureSize) {
  // The picture follows the size given to the renderer, though the window was opened at 160 × 120.
  renderer->Resize(80, 60);
  PixelBuffer shot = Frame();
  EXPECT_EQ(shot.Width, 80);
  EXPECT_EQ(shot.Height, 60);
  renderer->Resize(Width, Height);
}

// No context is attached, so a frame with a camera and a box must still run and count no draw
// calls. The box has no material either. The screenshot then fails for want of a picture, with one
// error.
TEST(RendererHeadless, WithoutAContextNothingIsDrawnAndScreenshotsFailCleanly) {
  Engine e;
  Renderer& r = e.GetService<Renderer>();
  GameObject* g = e.CreateGameObject("Box");
  g->AddComponent<MeshRenderer>(MeshPrimitives::Box(), nullptr);
  e.CreateGameObject("Camera")->AddComponent<Camera>();
  e.Frame(1 / 60.0f);
  EXPECT_EQ(r.Stats().DrawCalls, 0);
  LogCapture log;
  EXPECT_FALSE(r.SaveScreenshot(::testing::TempDir() + "never.png"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
