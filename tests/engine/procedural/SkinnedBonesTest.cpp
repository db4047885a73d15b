// The palette follows the bone objects: a turned bone bends its part about its joint, wherever
// the body stands and whatever the renderer's own place, and bad bindings say what was wrong.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/procedural/SkinnedBones.h"

using namespace engine;

namespace {

Vector3 Apply(const Matrix4& m, const Vector3& p) { return Vector3(m * Vector4(p, 1)); }

struct Arm {
  Engine engine;
  GameObject* root = engine.CreateGameObject("Figure");
  GameObject* body = engine.CreateGameObject("Body");  // the renderer, away from the root
  GameObject* upper = engine.CreateGameObject("Upper");
  GameObject* lower = engine.CreateGameObject("Lower");
  MeshRenderer* renderer = nullptr;
  SkinnedBones* skin = nullptr;

  Arm() {
    root->transform()->SetPosition({5, 0, 2});
    root->transform()->SetEulerAngles({0, 90, 0});
    body->transform()->SetParent(root->transform(), false);
    body->transform()->SetLocalPosition({0, 1, 0});
    upper->transform()->SetParent(root->transform(), false);
    upper->transform()->SetLocalPosition({0, 1.5f, 0});
    lower->transform()->SetParent(upper->transform(), false);
    lower->transform()->SetLocalPosition({0, -0.3f, 0});
    renderer = body->AddComponent<MeshRenderer>();
    skin = body->AddComponent<SkinnedBones>();
  }
  // Where a point of the mesh (renderer space at rest) is drawn, in world space.
  Vector3 Drawn(int bone, const Vector3& rest) const {
    return Apply(body->transform()->LocalToWorldMatrix() * renderer->BonePalette[std::size_t(bone)], rest);
  }
};

TEST(SkinnedBones, ThePaletteCarriesEachPartWithItsBone) {
  Arm a;
  a.skin->Bind(*a.renderer, {a.upper->transform(), a.lower->transform()});
  ASSERT_EQ(a.renderer->BonePalette.size(), 2u);
  for (const Matrix4& m : a.renderer->BonePalette)
    for (int c = 0; c < 4; ++c) EXPECT_LT(glm::length(m[c] - Matrix4(1)[c]), 1e-5f) << "at rest nothing moves";

  a.upper->transform()->SetLocalEulerAngles({-90, 0, 0});  // the arm swings forward
  a.root->transform()->SetPosition({-3, 0, 1});            // and the body walks on
  a.skin->UpdatePalette();
  const Vector3 elbow = a.lower->transform()->Position();
  // In the renderer's space at rest the shoulder is 0.5 up, the elbow 0.2 up.
  EXPECT_LT(glm::distance(a.Drawn(1, {0, -0.1f, 0}), elbow + (elbow - a.upper->transform()->Position())), 1e-4f)
      << "the forearm's point 0.3 past the elbow";
  EXPECT_LT(glm::distance(a.Drawn(0, {0, 0.5f, 0}), a.upper->transform()->Position()), 1e-4f)
      << "the shoulder stays on its joint";
}

TEST(SkinnedBones, AMissingBoneRestsAndTooManyBonesAreRefused) {
  Arm a;
  a.skin->Bind(*a.renderer, {a.upper->transform(), nullptr});
  a.upper->transform()->SetLocalEulerAngles({0, 0, 45});
  a.skin->UpdatePalette();
  EXPECT_EQ(a.renderer->BonePalette[1], Matrix4(1));

  LogCapture log;
  SkinnedBones* other = a.root->AddComponent<SkinnedBones>();
  other->Bind(*a.renderer, std::vector<Transform*>(VertexSkin::MaxBones + 1, a.upper->transform()));
  EXPECT_TRUE(log.Contains("33 bones are more than the 32"));
  EXPECT_EQ(a.renderer->BonePalette.size(), 2u) << "the refused binding wrote nothing";
}

}  // namespace
