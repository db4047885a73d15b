// Toolkit meshes as the renderer draws them: front faces where their normals point, and baked
// occlusion visible as a darker band where a wall meets the floor.
#include <gtest/gtest.h>

#include "GeometryChecks.h"
#include "RenderFixture.h"
#include "engine/procedural/BevelBox.h"

using namespace engine;
using engine::testing::Describe;
using engine::testing::FloorAndWall;
using engine::testing::Near;
using engine::testing::RenderFixture;

namespace {

using ToolkitRender = RenderFixture;

TEST_F(ToolkitRender, ABevelledBoxShowsItsOutsideToTheCamera) {
  auto material = std::make_shared<Material>(Color(0.9f, 0.3f, 0.1f, 1));
  // Takes lighting out of the result, so the centre pixel can be compared with the material's
  // colour directly.
  material->Unlit = true;
  engine.CreateGameObject("Box")->AddComponent<MeshRenderer>(BevelBox::Build({{2, 2, 2}, 0.2f}).ToMesh(), material);
  camera->transform()->SetPosition({0, 0, -5});
  const Color c = Frame().At(Width / 2, Height / 2);
  EXPECT_TRUE(Near(c, material->MainColor)) << Describe(c);
}

TEST_F(ToolkitRender, BakedOcclusionDarkensTheCornerWhereAWallMeetsTheFloor) {
  // Equal sky and ground ambient light the upward floor and the upright wall alike. No lamp is
  // added, so any difference left in the picture comes from the baking.
  settings->AmbientLight = settings->GroundAmbient = {0.8f, 0.8f, 0.8f, 1};
  for (bool bake : {false, true}) {
    SCOPED_TRACE(bake ? "baked" : "plain");
    MeshAssembly a = FloorAndWall(6, 24);
    // Baking has to come before Build, which makes the meshes that are drawn.
    if (bake) a.BakeOcclusion({32, 1.0f, 0.9f, std::nullopt});
    GameObject* root = engine.CreateGameObject("Room");
    std::vector<MeshRenderer*> shown;
    for (const ModelPiece& p : a.Build())
      shown.push_back(root->AddComponent<MeshRenderer>(p.PieceMesh, std::make_shared<Material>()));
    camera->transform()->SetPosition({0, 1.2f, -1.5f});
    // From height 1.2 this direction meets the floor at z = -1.5 + 3.4 = 1.9, in the middle of the
    // view.
    camera->transform()->SetForward({0, -1.2f, 3.4f});
    const PixelBuffer shot = Frame();
    // Every pass creates another room in the same place, so the first must be hidden or it would
    // be drawn with the second.
    for (MeshRenderer* r : shown) r->Enabled = false;
    // Starting at the opposite ends of the range lets the first pixel replace both. The scan then
    // runs down the middle column, through wall and floor.
    float lo = 1, hi = 0;
    for (int y = 0; y < shot.Height; ++y) {
      lo = std::min(lo, shot.At(Width / 2, y).r);
      hi = std::max(hi, shot.At(Width / 2, y).r);
    }
    // The bottom row shows the floor closest to the camera, away from the corner, and serves as
    // the unshaded reference: at 0.8, the band must fall below 0.6.
    const float nearFloor = shot.At(Width / 2, Height - 1).r;
    EXPECT_NEAR(nearFloor, 0.8f, 0.05f) << "open floor keeps the full ambient";
    if (bake) {
      EXPECT_LT(lo, nearFloor * 0.75f) << "a dark band at the wall's foot";
    } else {
      EXPECT_LT(hi - lo, 0.05f) << "without baking floor and wall are lit alike";
    }
  }
}

}  // namespace
