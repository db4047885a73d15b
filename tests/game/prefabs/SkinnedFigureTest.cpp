// Every figure draws as one skinned body that follows its bones, and an enemy soldier's hands
// close on its gun's grip and fore-end while it lives.
#include <gtest/gtest.h>

#include <string>

#include "content/prefabs/players/FigureRig.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/FrameSteps.h"

namespace {

constexpr float Dt = 1.0f / 60;
// Right hand first: the order has to match the targets array in the test that walks both by index.
const char* const HandPaths[] = {"Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand",
                                 "Hips/Spine/Chest/LeftUpperArm/LeftLowerArm/LeftHand"};

TEST(SkinnedFigure, EachFigureIsOneSkinnedBodyBentByItsBones) {
  for (const char* path : {"_Players/Player0", "_Players/Player2", "_Enemies/Gunner", "_Zombies/Zombie"}) {
    SCOPED_TRACE(path);
    engine::Engine e;
    engine::GameObject* figure = e.Instantiate(path);
    ASSERT_NE(figure, nullptr);
    engine::Transform* hips = figure->transform()->Find("Hips");
    ASSERT_NE(hips, nullptr);
    auto* body = hips->gameObject()->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(body && body->MeshData);
    EXPECT_TRUE(body->MeshData->Skinned());
    EXPECT_LT(body->MeshData->TriangleCount(), 2000) << "a map shows dozens of figures";
    // The renderer on the hips draws the whole figure, so one on a bone further down would draw
    // that part a second time.
    for (const char* bone : {"Hips/Spine", "Hips/LeftUpperLeg", "Hips/Spine/Chest/Neck/Head"})
      EXPECT_EQ(figure->transform()->Find(bone)->gameObject()->GetComponent<engine::MeshRenderer>(), nullptr)
          << bone << " draws a part of its own";
    // The palette is read only after some frames have run, so that it reflects a pose.
    engine::test::StepFrames(e, 3, Dt);
    ASSERT_EQ(body->BonePalette.size(), 17u);
    // A joint of the mesh at rest is drawn where the posed bone now stands.
    for (engine::HumanBone bone : {engine::HumanBone::RightLowerArm, engine::HumanBone::Head}) {
      // The mesh hangs on the hips, so the joint's rest position is taken relative to them.
      const engine::Vector3 rest = content::FigureRig::Joint(bone) - content::FigureRig::Joint(engine::HumanBone::Hips);
      // The palette is indexed by the bone's enum value, so its order has to follow HumanBone.
      const engine::Matrix4& m = body->BonePalette[static_cast<std::size_t>(bone)];
      const engine::Transform* t = figure->transform()->Find(
          std::string(bone == engine::HumanBone::Head ? "Hips/Spine/Chest/Neck/Head"
                                                      : "Hips/Spine/Chest/RightUpperArm/RightLowerArm"));
      // Both points are in the space of the hips: the matrix carries the rest joint to its posed
      // place, and the bone's world position is brought back into that space. Where the figure
      // stands therefore does not matter.
      EXPECT_LT(
          glm::distance(engine::Vector3(m * engine::Vector4(rest, 1)), hips->InverseTransformPoint(t->Position())),
          1e-3f)
          << engine::HumanBoneName(bone);
    }
  }
}

TEST(SkinnedFigure, ALivingEnemyHoldsItsGunWithBothHands) {
  engine::Engine e;
  engine::GameObject* soldier = e.Instantiate("_Enemies/Rifleman");
  ASSERT_NE(soldier, nullptr);
  // Half a second of frames, so the hands are measured in a running pose and not as spawned.
  engine::test::StepFrames(e, 30, Dt);
  const char* targets[] = {"RightHandIk", "LeftHandIk"};
  for (int h = 0; h < 2; ++h) {
    const engine::Transform* hand = soldier->transform()->Find(HandPaths[h]);
    const engine::Transform* target =
        soldier->transform()->Find(std::string("Hips/Spine/Chest/EnemyWeapon/") + targets[h]);
    ASSERT_TRUE(hand && target) << targets[h];
    // A small gap of up to 0.03 is accepted, as the hands need not meet their targets exactly.
    EXPECT_LT(glm::distance(hand->Position(), target->Position()), 0.03f) << targets[h] << " is not held";
  }
}

}  // namespace
