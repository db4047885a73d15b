// Baked occlusion: corners and contacts darken, open faces stay lit, the same input bakes the same.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "GeometryChecks.h"
#include "engine/procedural/BevelBox.h"

using namespace engine;
using engine::testing::FloorAndWall;

namespace {

// The occlusion of the vertex of `g` nearest `p` whose normal is `n`.
float OcclusionAt(const Geometry& g, const Vector3& p, const Vector3& n) {
  // The normal test, within about 8 degrees, tells apart surfaces that meet at one place, such as
  // a floor and the foot of a wall. On equal distances the first vertex wins, and -1 comes back
  // when no normal matches.
  float best = 1e9f, value = -1;
  for (const Vertex& v : g.Vertices)
    if (glm::dot(v.Normal, n) > 0.99f && glm::distance(v.Position, p) < best) {
      best = glm::distance(v.Position, p);
      value = v.Occlusion;
    }
  return value;
}

TEST(OcclusionBaker, TheInsideCornerOfFloorAndWallIsDarkerThanTheOpenFloor) {
  // The floor runs from -2 to 2, and the wall, 2 high and 0.2 thick, has its near face at z = 2 -
  // 0.2 = 1.8.
  MeshAssembly a = FloorAndWall(4, 8);
  OcclusionSettings s;
  s.Radius = 1.0f;
  // Without a ground plane only the parts themselves can shade one another.
  s.GroundHeight.reset();
  a.BakeOcclusion(s);
  const Geometry g = a.Merged();
  // This point is 3.8 from the wall, beyond the radius of 1.
  const float open = OcclusionAt(g, {0, 0, -2}, {0, 1, 0});
  const float corner = OcclusionAt(g, {0, 0, 1.8f}, {0, 1, 0});
  const float wallFoot = OcclusionAt(g, {0, 0, 1.8f}, {0, 0, -1});
  const float wallTop = OcclusionAt(g, {0, 2, 1.8f}, {0, 0, -1});
  EXPECT_FLOAT_EQ(open, 1) << "nothing within reach";
  EXPECT_LT(corner, 0.8f);
  EXPECT_LT(wallFoot, 0.8f);
  EXPECT_GT(wallTop, wallFoot + 0.2f);
  EXPECT_FLOAT_EQ(OcclusionAt(g, {2, 2, 2}, {0, 1, 0}), 1) << "the wall's top sees the whole sky";
}

TEST(OcclusionBaker, TheGroundDarkensAPropsFootAndStrengthScalesTheShade) {
  Geometry box = BevelBox::Build({{1, 1, 1}, 0});
  // Raised by half its height, the box stands on height 0.
  box.Transform(glm::translate(Matrix4(1), {0, 0.5f, 0}));
  OcclusionSettings s;
  s.Radius = 0.5f;
  // A convex box cannot shade itself, so the dark foot comes from the ground that the default
  // settings include. The top edge, 1 up, is out of the 0.5 reach.
  OcclusionBaker::Bake(box, s);
  const float foot = OcclusionAt(box, {0.5f, 0, 0.5f}, {1, 0, 0});
  EXPECT_LT(foot, 0.75f);
  EXPECT_FLOAT_EQ(OcclusionAt(box, {0.5f, 1, 0.5f}, {1, 0, 0}), 1);
  s.Strength = 0;
  // Baking the same box again must replace the earlier shade, not multiply into it, for every
  // value to return to 1.
  OcclusionBaker::Bake(box, s);
  for (const Vertex& v : box.Vertices) ASSERT_EQ(v.Occlusion, 1);
}

TEST(OcclusionBaker, TheSameAssemblyBakesTheSameValues) {
  MeshAssembly a = FloorAndWall(4, 8), b = FloorAndWall(4, 8);
  a.BakeOcclusion();
  b.BakeOcclusion();
  const Geometry ga = a.Merged(), gb = b.Merged();
  ASSERT_EQ(ga.Vertices.size(), gb.Vertices.size());
  // Exact equality, so any sampling in the bake has to repeat itself bit for bit.
  for (std::size_t i = 0; i < ga.Vertices.size(); ++i) ASSERT_EQ(ga.Vertices[i].Occlusion, gb.Vertices[i].Occlusion);
}

TEST(MeshAssembly, PartsMergeIntoOnePiecePerMaterialAndShadeEachOtherWhereTheyTouch) {
  auto metal = std::make_shared<Material>(Color(0.5f, 0.5f, 0.6f, 1));
  const Geometry cube = BevelBox::Build({{1, 1, 1}, 0});
  MeshAssembly a;
  a.Add(BevelBox::Build({{3, 1, 3}, 0}), Vector3(0, 0.5f, 0), Color::White(), metal);
  // The cube spans heights 1 to 2 and the slab's top is at 1, so they touch.
  a.Add(cube, Vector3(0, 1.5f, 0), Color(1, 0, 0, 1));  // on the slab, default material
  // This cube starts at x = 4.5, 3 units clear of the slab's edge at 1.5.
  a.Add(cube, Vector3(5, 0.5f, 0), Color::White(), metal);
  OcclusionSettings s;
  s.GroundHeight.reset();
  // The bake comes before the build so that the pieces carry its result, and it sees all parts
  // together whatever their material.
  a.BakeOcclusion(s);
  const std::vector<ModelPiece> pieces = a.Build();
  // Three parts but two materials. The metal piece comes first, as metal was added first, and it
  // joins the slab to the far cube, each with as many triangles as the plain cube.
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].PieceMaterial, metal);
  EXPECT_EQ(pieces[0].PieceMesh->TriangleCount(), 2 * cube.TriangleCount());
  EXPECT_EQ(pieces[1].PieceMaterial, nullptr);
  EXPECT_EQ(pieces[1].PieceMesh->Vertices()[0].Tint, Color(1, 0, 0, 1));
  // The cube's sides darken at their foot, where the slab (another piece) meets them.
  const Geometry& cubeParts = a.PartsWith(nullptr);
  EXPECT_LT(OcclusionAt(cubeParts, {0.5f, 1, 0.5f}, {1, 0, 0}), 0.75f);
  EXPECT_FLOAT_EQ(OcclusionAt(cubeParts, {0.5f, 2, 0.5f}, {1, 0, 0}), 1);
}

}  // namespace
