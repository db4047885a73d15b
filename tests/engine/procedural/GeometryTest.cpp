// Operations on toolkit geometry: shading normals, coordinates, subdivision, displacement, merging.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <set>

#include "GeometryChecks.h"
#include "engine/procedural/BevelBox.h"
#include "engine/procedural/HeightField.h"
#include "engine/procedural/Icosphere.h"
#include "engine/procedural/Mound.h"

using namespace engine;
using engine::testing::ClosedSurfaceFault;
using engine::testing::CornersFacingAway;
using engine::testing::SignedVolume;

namespace {

// Rounding to thousandths before comparing lets normals that differ only by float noise count
// once. A rounded -0 equals 0 in the set's ordering, so the sign of a zero adds no entry either.
std::set<std::tuple<float, float, float>> DistinctNormals(const Geometry& g) {
  std::set<std::tuple<float, float, float>> out;
  for (const Vertex& v : g.Vertices)
    out.insert({std::round(v.Normal.x * 1000), std::round(v.Normal.y * 1000), std::round(v.Normal.z * 1000)});
  return out;
}

TEST(Geometry, FlatNormalsFacetAndSmoothNormalsKeepCreasesSharperThanTheirAngle) {
  Geometry sphere = Icosphere::Build(1, 1);
  // The sphere is centred on the origin, so a smooth normal must run along its vertex's own
  // position.
  for (const Vertex& v : sphere.Vertices) ASSERT_NEAR(glm::dot(v.Normal, glm::normalize(v.Position)), 1, 0.02f);
  sphere.FlatNormals();
  // One level splits each of the icosahedron's 20 faces into four, giving 80 facets, and 80 × 3
  // corners make the 240 vertices.
  EXPECT_EQ(DistinctNormals(sphere).size(), 80u);
  EXPECT_EQ(sphere.Vertices.size(), 240u) << "one vertex per corner";

  Geometry box = BevelBox::Build({{1, 1, 1}, 0});
  // The box's faces meet at 90 degrees, above the limit of 30, so its six face normals survive. At
  // 180 no crease is sharp enough, and the three faces at a corner average to (±1, ±1, ±1) / √3.
  box.SmoothNormals(30);
  EXPECT_EQ(DistinctNormals(box).size(), 6u) << "right angles stay hard";
  box.SmoothNormals(180);
  EXPECT_EQ(DistinctNormals(box).size(), 8u) << "one normal per corner of the box";
  for (const Vertex& v : box.Vertices) EXPECT_NEAR(std::abs(v.Normal.x), 1 / std::sqrt(3.0f), 1e-4f);
  EXPECT_EQ(ClosedSurfaceFault(box), "");
}

TEST(Geometry, SubdivideAndDisplaceKeepAHardEdgedShapeClosed) {
  Geometry box = BevelBox::Build({{1, 1, 1}, 0});
  const int before = box.TriangleCount();
  box.Subdivide(2);
  // Each level turns one triangle into four, so two levels give 4 × 4 = 16 times as many.
  EXPECT_EQ(box.TriangleCount(), before * 16);
  EXPECT_EQ(ClosedSurfaceFault(box), "");
  EXPECT_NEAR(SignedVolume(box), 1, 1e-4f);
  // The offset depends on position alone, so the copies of a corner that carry different normals
  // all get the same value.
  box.Displace([](const Vector3& p) { return 0.1f * std::sin(p.x * 7) * std::cos(p.z * 5); });
  EXPECT_EQ(ClosedSurfaceFault(box), "") << "split vertices at the edges moved together";
  EXPECT_EQ(CornersFacingAway(box), 0);
}

TEST(Geometry, AppendPlacesTintsAndKeepsMirroredPartsFacingOut) {
  const Geometry part = BevelBox::Build({{1, 1, 1}, 0});
  Geometry g;
  g.Append(part, glm::translate(Matrix4(1), {3, 0, 0}), {1, 0.5f, 0.25f, 1});
  // A negative scale reverses the winding. Unless the append turns it back, this part's volume
  // counts as -1 and the sum below comes to 0 instead of 2.
  g.Append(part, glm::scale(Matrix4(1), {-1, 1, 1}));
  EXPECT_EQ(g.TriangleCount(), 2 * part.TriangleCount());
  // The shift of 3 plus half the box's width of 1.
  EXPECT_FLOAT_EQ(g.BoundsMax().x, 3.5f);
  EXPECT_EQ(g.Vertices[0].Tint, Color(1, 0.5f, 0.25f, 1));
  EXPECT_EQ(CornersFacingAway(g), 0);
  EXPECT_NEAR(SignedVolume(g), 2, 1e-4f);
}

TEST(Geometry, BoxCoordinatesKeepOneScaleOnEveryFace) {
  Geometry box = BevelBox::Build({{4, 2, 1}, 0});
  box.BoxUvs(2);
  Vector2 lo(1e9f), hi(-1e9f);
  for (const Vertex& v : box.Vertices) {
    lo = glm::min(lo, v.Uv);
    hi = glm::max(hi, v.Uv);
  }
  // The 4-unit side spans two repeats, so one tile covers two world units everywhere.
  EXPECT_NEAR(hi.x - lo.x, 2, 1e-5f);
  // The tallest side is 2 units, one repeat.
  EXPECT_NEAR(hi.y - lo.y, 1, 1e-5f);
}

TEST(Geometry, HeightFieldsFollowTheirFunctionAndFaceUp) {
  HeightFieldSettings s;
  s.Size = {4, 2};
  s.CellsX = 8;
  s.CellsZ = 4;
  // The plane's slopes, 0.5 along x and 0.25 along z, give the normal direction (-0.5, 1, -0.25)
  // expected of every vertex.
  s.Height = [](float x, float z) { return 0.5f * x + 0.25f * z; };
  const Geometry g = HeightField::Build(s);
  // 8 × 4 cells of two triangles.
  EXPECT_EQ(g.TriangleCount(), 64);
  for (const Vertex& v : g.Vertices) {
    ASSERT_NEAR(v.Position.y, 0.5f * v.Position.x + 0.25f * v.Position.z, 1e-5f);
    ASSERT_NEAR(glm::dot(v.Normal, glm::normalize(Vector3(-0.5f, 1, -0.25f))), 1, 1e-4f);
  }
  for (int t = 0; t < g.TriangleCount(); ++t) ASSERT_GT(g.FaceNormal(t).y, 0);
  // The lowest corner is x = -2, z = -1: 0.5 × -2 + 0.25 × -1 = -1.25, exact in floats.
  EXPECT_EQ(g.BoundsMin(), Vector3(-2, -1.25f, -1));
}

TEST(Geometry, MoundsMeetTheGroundAtTheirRimAndLeanTheirCrest) {
  MoundSettings s;
  s.Size = {10, 4};
  s.Height = 2;
  s.Lean = 0.5f;
  s.Roughness = 0;
  const Geometry g = Mound::Build(s);
  Vector3 top(0, -1, 0);
  for (const Vertex& v : g.Vertices) {
    if (v.Position.y > top.y) top = v.Position;
    // The rim lies at half the size, 5 and 2, and must be exactly 0 to leave no gap to flat
    // ground.
    if (std::abs(v.Position.x) > 4.99f || std::abs(v.Position.z) > 1.99f) {
      ASSERT_EQ(v.Position.y, 0);
    }
  }
  EXPECT_NEAR(top.y, 2, 0.1f);
  // A lean of 0.5 moves the crest half of the 5-unit half-length. The margin is wide because only
  // vertices are sampled.
  EXPECT_NEAR(top.x, 2.5f, 0.5f);
}

}  // namespace
