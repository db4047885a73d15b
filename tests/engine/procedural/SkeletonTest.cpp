// Bones: weights that follow the nearest bone and blend over joints, poses that chain from parent
// to child, and errors for skeletons and skins that cannot work.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/procedural/Skeleton.h"
#include "engine/procedural/Tube.h"

using namespace engine;
using engine::testing::Describe;
using engine::testing::Near;
using engine::testing::RenderFixture;

namespace {

// The constructor takes w first, so this is the identity rotation.
const Quaternion Rest(1, 0, 0, 0);

// An arm along +x: the upper bone from 0 to 1, the lower from 1 to 2.
Skeleton Arm() {
  Skeleton s;
  // The second argument is the parent's index, -1 for none. A parent has to be added before its
  // children, so indices follow the order of these calls.
  s.AddBone("Upper", -1, {0, 0, 0}, {1, 0, 0});
  s.AddBone("Lower", 0, {1, 0, 0}, {2, 0, 0});
  return s;
}

// The 1 in w makes the matrix's translation count, as it must for a point.
Vector3 Apply(const Matrix4& m, const Vector3& p) { return Vector3(m * Vector4(p, 1)); }

TEST(Skeleton, PosesChainFromParentToChildAboutEachJoint) {
  const Skeleton arm = Arm();
  // A quarter turn about z, which takes +x to +y.
  const Quaternion up = glm::angleAxis(Mathf::PI / 2, Vector3(0, 0, 1));
  std::vector<Matrix4> bent = arm.Palette({Rest, up});
  // The hand is (1, 0, 0) from the elbow, the turn makes that (0, 1, 0), and adding the elbow back
  // gives (1, 1, 0).
  EXPECT_LT(glm::distance(Apply(bent[1], {2, 0, 0}), Vector3(1, 1, 0)), 1e-5f) << "the hand swings up about the elbow";
  EXPECT_LT(glm::distance(Apply(bent[0], {1, 0, 0}), Vector3(1, 0, 0)), 1e-5f) << "the upper arm stays";
  // Now only the parent turns. The lower bone has no turn of its own but inherits this one, so the
  // hand goes from (2, 0, 0) to (0, 2, 0).
  bent = arm.Palette({up, Rest});
  EXPECT_LT(glm::distance(Apply(bent[1], {2, 0, 0}), Vector3(0, 2, 0)), 1e-5f) << "the forearm follows the shoulder";
  // Bones without a given rotation rest. The matrices carry rest positions to posed ones, so at
  // rest they are the identity.
  for (const Matrix4& m : arm.Palette({})) EXPECT_EQ(m, Matrix4(1));
}

TEST(Skeleton, VerticesFollowTheirNearestBoneAndShareItAtTheJoint) {
  Geometry points;
  // All four points lie 0.1 off the arm's axis. The first is 0.1 from the upper bone and about
  // 0.81 from the lower, while the one at x = 1 is 0.1 from both.
  for (float x : {0.2f, 0.8f, 1.0f, 1.6f}) {
    Vertex v;
    v.Position = {x, 0.1f, 0};
    points.Vertices.push_back(v);
  }
  const std::vector<VertexSkin> skin = Arm().Bind(points, 0.1f);
  ASSERT_EQ(skin.size(), 4u);
  // Weights that did not add up to 1 would shrink or stretch the mesh toward the origin.
  for (const VertexSkin& s : skin) EXPECT_FLOAT_EQ(s.Weights.x + s.Weights.y + s.Weights.z + s.Weights.w, 1);
  EXPECT_EQ(skin[0].Bones.x, 0);
  EXPECT_FLOAT_EQ(skin[0].Weights.x, 1);
  EXPECT_EQ(skin[3].Bones.x, 1);
  EXPECT_FLOAT_EQ(skin[3].Weights.x, 1);
  EXPECT_NEAR(skin[2].Weights.x, 0.5f, 1e-5f) << "at the elbow both bones count alike";
  EXPECT_NEAR(skin[2].Weights.y, 0.5f, 1e-5f);
  // Without a blend distance even the tie at the elbow goes to a single bone with full weight.
  EXPECT_FLOAT_EQ(Arm().Bind(points, 0)[2].Weights.x, 1) << "no blend: rigid parts";
}

// A hand hanging by the hip must follow the arm, not the nearer leg: a part chooses among its
// own limb's bones only.
TEST(Skeleton, APartFollowsOnlyTheBonesItIsGiven) {
  Geometry points;
  for (float x : {0.2f, 1.0f}) {
    Vertex v;
    v.Position = {x, 0.1f, 0};
    points.Vertices.push_back(v);
  }
  const Skeleton arm = Arm();
  const int onlyLower[] = {1};
  // The point at 0.2 lies along the upper bone, yet with only index 1 allowed it must go wholly to
  // the lower one.
  std::vector<VertexSkin> skin = arm.Bind(points, 0.1f, onlyLower);
  EXPECT_EQ(skin[0].Bones.x, 1) << "the nearer upper bone is not among the choices";
  EXPECT_FLOAT_EQ(skin[0].Weights.x, 1);
  // The arm has bones 0 and 1, so 7 and -1 name nothing. The point checked sits on the elbow,
  // where a free choice would split it in half, so full weight shows that the list was obeyed.
  const int unknownAndUpper[] = {7, -1, 0};
  skin = arm.Bind(points, 0.1f, unknownAndUpper);
  EXPECT_EQ(skin[1].Bones.x, 0) << "indices naming no bone are skipped";
  EXPECT_FLOAT_EQ(skin[1].Weights.x, 1);
  const int none[] = {9};
  // When no listed index is usable, the vertices go to bone 0 with full weight instead of being
  // left without any.
  skin = arm.Bind(points, 0.1f, none);
  EXPECT_EQ(skin[1].Bones.x, 0);
  EXPECT_FLOAT_EQ(skin[1].Weights.x, 1);
}

TEST(Skeleton, BonesThatCannotBeUsedAndSkinsThatDoNotFitAreRefusedWithAReason) {
  engine::LogCapture log;
  Skeleton s = Arm();
  // Only bones 0 and 1 exist, so 5 cannot be a parent. The refusal uses up no index, which is why
  // the loop below starts at 2.
  EXPECT_EQ(s.AddBone("Hand", 5, {2, 0, 0}, {2.2f, 0, 0}), -1);
  for (int i = 2; i < VertexSkin::MaxBones; ++i) ASSERT_EQ(s.AddBone("B" + std::to_string(i), 0, {}, {}), i);
  EXPECT_EQ(s.AddBone("OneTooMany", 0, {}, {}), -1);
  EXPECT_EQ(s.Find("Lower"), 1);
  EXPECT_EQ(s.Find("Tail"), -1);
  Mesh mesh({Vertex{}, Vertex{}, Vertex{}}, {0, 1, 2});
  // A skin needs one entry per vertex; two for three vertices are turned down and the mesh stays
  // unskinned.
  mesh.SetSkin(std::vector<VertexSkin>(2));
  EXPECT_FALSE(mesh.Skinned());
  mesh.SetSkin(std::vector<VertexSkin>(3));
  EXPECT_TRUE(mesh.Skinned());
  // Replacing the geometry changes the vertex count, so the skin accepted above no longer applies.
  mesh.SetGeometry({Vertex{}, Vertex{}, Vertex{}, Vertex{}}, {0, 1, 2, 1, 3, 2});
  EXPECT_FALSE(mesh.Skinned()) << "a skin for three vertices does not bend four";
  EXPECT_TRUE(log.Contains("not an earlier bone"));
  EXPECT_TRUE(log.Contains("past the 32 bones"));
  EXPECT_TRUE(log.Contains("does not fit a mesh of 3 vertices"));
}

using SkinnedRender = RenderFixture;

TEST_F(SkinnedRender, ABentElbowMovesTheForearmInThePicture) {
  const Skeleton arm = Arm();
  // Path points crowd around x = 1 so that the surface has rings to bend with at the elbow.
  const Geometry tube = Tube::Build(
      {{{0, 0, 0}, {0.5f, 0, 0}, {0.9f, 0, 0}, {1, 0, 0}, {1.1f, 0, 0}, {1.5f, 0, 0}, {2, 0, 0}}, 0.12f, 12, true});
  std::shared_ptr<Mesh> mesh = tube.ToMesh();
  mesh->SetSkin(arm.Bind(tube));
  auto material = std::make_shared<Material>(Color(0.9f, 0.6f, 0.2f, 1));
  // Unlit, the arm shows its plain colour, which the pixel test compares against.
  material->Unlit = true;
  GameObject* body = engine.CreateGameObject("Arm");
  // This puts the shoulder at x = -1, the elbow at 0 and the hand at 1, all at height -0.5.
  body->transform()->SetPosition({-1, -0.5f, 0});
  MeshRenderer* r = body->AddComponent<MeshRenderer>(mesh, material);
  camera->transform()->SetPosition({0, 0, -4});
  // Where the hand and the upright forearm fall on screen: one unit is this many pixels here.
  const float unit = Height / 2 / (4 * std::tan(30 * Mathf::Deg2Rad));
  // Pixel rows count downward, so y is subtracted.
  auto at = [&](float x, float y) { return Vector2(Width / 2 + x * unit, Height / 2 - y * unit); };
  // The hand point is 0.1 short of the tube's end. The raised one is 0.7 above the elbow, inside
  // the 1-unit forearm once it stands up.
  const Vector2 hand = at(0.9f, -0.5f), raised = at(0, 0.2f);
  auto isArm = [&](const PixelBuffer& p, Vector2 s) { return Near(p.At(int(s.x), int(s.y)), material->MainColor); };
  // Taken before any palette is set, so this picture shows the mesh in its rest shape.
  PixelBuffer straight = Frame();
  r->BonePalette = arm.Palette({Rest, glm::angleAxis(Mathf::PI / 2, Vector3(0, 0, 1))});
  // A second arm of the same mesh below, posed at rest: each copy keeps its own pose.
  GameObject* other = engine.CreateGameObject("OtherArm");
  other->transform()->SetPosition({-1, -1.5f, 0});
  // The mesh and its skin are shared, but the palette belongs to the renderer, so this arm must
  // stay straight beside the bent one.
  other->AddComponent<MeshRenderer>(mesh, material)->BonePalette = arm.Palette({});
  PixelBuffer bent = Frame();
  EXPECT_TRUE(isArm(bent, at(0.9f, -1.5f))) << "the other arm's hand stays where it rests";
  EXPECT_TRUE(isArm(straight, hand)) << Describe(straight.At(int(hand.x), int(hand.y)));
  EXPECT_FALSE(isArm(straight, raised));
  EXPECT_FALSE(isArm(bent, hand)) << "the hand has left its rest place";
  EXPECT_TRUE(isArm(bent, raised)) << "the forearm stands up from the elbow";
  EXPECT_TRUE(isArm(bent, at(-0.5f, -0.5f))) << "the upper arm stays";
}

}  // namespace
