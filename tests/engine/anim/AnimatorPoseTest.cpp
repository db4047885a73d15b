/*
 * Checks how an animator turns state poses into bone rotations, on a small figure built from named
 * objects. Each test fills the controller with states whose pose functions write Euler angles,
 * hands it to the animator and advances time, then reads the bones. Layers and cross-fades blend
 * those poses, and inverse kinematics moves the hand and head on top of them. The last test runs
 * all of this together over engine frames and demands that it allocates nothing once warm.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "tests/support/AllocationCounter.h"

using namespace engine;

namespace {

// A figure with hips, spine, head and a left arm reaching along +X.
struct FigureFixture : ::testing::Test {
  // The members build the figure in declaration order, so the engine comes first and each parent
  // bone stands before its children.
  Engine engine;
  GameObject* root = engine.CreateGameObject("Zombie");
  Transform* Bone(const char* name, Transform* parent, const Vector3& local) {
    GameObject* g = engine.CreateGameObject(name);
    // Parenting without keeping the world position, then setting the local one, makes the offsets
    // below relative to the parent. The upper arm ends up at (0.2, 1.6, 0) and the hand 0.6
    // further along x.
    g->transform()->SetParent(parent, false);
    g->transform()->SetLocalPosition(local);
    return g->transform();
  }
  Transform* hips = Bone("Hips", root->transform(), Vector3(0, 1, 0));
  Transform* spine = Bone("Spine", hips, Vector3(0, 0.2f, 0));
  Transform* head = Bone("Head", spine, Vector3(0, 0.5f, 0));
  Transform* upperArm = Bone("LeftUpperArm", spine, Vector3(0.2f, 0.4f, 0));
  Transform* lowerArm = Bone("LeftLowerArm", upperArm, Vector3(0.3f, 0, 0));
  Transform* hand = Bone("LeftHand", lowerArm, Vector3(0.3f, 0, 0));
  Animator* animator = root->AddComponent<Animator>();
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
};

// Reads the local rotation, so a turn of a parent bone doesn't count.
float YawOf(const Transform* t) { return Mathf::ToEuler(t->LocalRotation()).y; }

// Reaches and looks at a point circling the figure, as an aiming soldier does each frame.
struct Aimer : Behaviour {
  Animator* animator = nullptr;
  float angle = 0;
  int afterCalls = 0;
  void OnAnimatorIK(int layer) override {
    // The callback comes once for each layer. Acting only on layer 0 moves the target by 5 degrees
    // a frame, however many layers there are.
    if (layer != 0) return;
    angle += 5;
    const Vector3 target = transform()->Position() + Mathf::Euler(0, angle, 0) * Vector3(0, 1.5f, 1);
    animator->SetIKPosition(AvatarIKGoal::LeftHand, target);
    animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1);
    animator->SetLookAtPosition(target);
    animator->SetLookAtWeight(1, 0.5f);
  }
  void OnAfterAnimation() override { ++afterCalls; }
};

}  // namespace

TEST_F(FigureFixture, BonesAreFoundByNameAndPosedFromTheirRest) {
  EXPECT_EQ(animator->GetBoneTransform(HumanBone::Head), head);
  // The figure has no right hand, and a missing bone is reported as null.
  EXPECT_EQ(animator->GetBoneTransform(HumanBone::RightHand), nullptr);
  controller->AddFloat("Turn");
  AnimatorState& look = controller->BaseLayer().AddState("Look", 1, true);
  look.Pose = [](float t, AnimatorPose& p) { p.SetEuler(HumanBone::Head, Vector3(0, 90 * t, 0)); };
  animator->SetController(controller);
  // Half of the 1 s clip gives t = 0.5, and 90 * 0.5 = 45 degrees.
  animator->Advance(0.5f);
  EXPECT_NEAR(YawOf(head), 45, 0.1f);
  EXPECT_EQ(hips->LocalPosition(), Vector3(0, 1, 0)) << "unposed bones stay at rest";
}

TEST_F(FigureFixture, CrossFadeAndUpperBodyLayerBlendPoses) {
  AnimatorControllerLayer& base = controller->BaseLayer();
  base.AddState("Idle", 1, true).Pose = [](float, AnimatorPose& p) {
    p.SetEuler(HumanBone::Spine, Vector3(0, 0, 0));
    p.SetEuler(HumanBone::Hips, Vector3(0, 10, 0));
  };
  base.AddState("Turn", 1, true).Pose = [](float, AnimatorPose& p) { p.SetEuler(HumanBone::Spine, Vector3(0, 80, 0)); };
  AnimatorControllerLayer& upper = controller->AddLayer("UpperBody", 0.5f);
  upper.Mask = AnimatorControllerLayer::UpperBodyMask();
  upper.AddState("Aim", 1, true).Pose = [](float, AnimatorPose& p) {
    p.SetEuler(HumanBone::Head, Vector3(0, 60, 0));
    p.SetEuler(HumanBone::Hips, Vector3(0, 70, 0));  // masked out
  };
  animator->SetController(controller);
  // Advancing by zero applies the poses without moving time. The head gets 60 * 0.5 = 30 degrees
  // from the upper layer, while the hips keep the base layer's 10.
  animator->Advance(0);
  EXPECT_NEAR(YawOf(head), 30, 0.1f) << "half the layer's weight";
  EXPECT_NEAR(YawOf(hips), 10, 0.1f) << "the mask keeps the layer off the hips";

  animator->CrossFade("Turn", 1.0f);
  // Halfway through the 1 s fade, the spine lies between 0 and 80 degrees at 40, and the hips
  // between 10 and their rest at 5.
  animator->Advance(0.5f);
  EXPECT_NEAR(YawOf(spine), 40, 0.5f);
  EXPECT_NEAR(YawOf(hips), 5, 0.5f) << "a bone only the old state wrote fades to rest";
}

TEST_F(FigureFixture, HandReachesItsIKTargetWithFullWeight) {
  controller->BaseLayer().AddState("Idle", 1, true);
  animator->SetController(controller);
  // The target is about 0.47 away from the shoulder and the arm is 0.6 long, so it can be reached
  // only by bending the elbow.
  const Vector3 target = upperArm->Position() + Vector3(0.3f, 0.3f, 0.2f);
  animator->SetIKPosition(AvatarIKGoal::LeftHand, target);
  animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1);
  const Quaternion grip = Mathf::Euler(0, 0, 90);
  animator->SetIKRotation(AvatarIKGoal::LeftHand, grip);
  animator->SetIKRotationWeight(AvatarIKGoal::LeftHand, 1);
  animator->Advance(1.0f / 60);
  EXPECT_LT(glm::length(hand->Position() - target), 1e-3f);
  EXPECT_NEAR(glm::length(lowerArm->Position() - upperArm->Position()), 0.3f, 1e-4f) << "bones keep their length";
  EXPECT_LT(Mathf::Angle(hand->Rotation(), grip), 0.1f);

  // Out of reach, the arm points straight at the target.
  const Vector3 far = upperArm->Position() + Vector3(0, 0, 5);
  // Only the position is set again. The weight from before stays in force over the next Advance.
  animator->SetIKPosition(AvatarIKGoal::LeftHand, far);
  animator->Advance(1.0f / 60);
  EXPECT_LT(Mathf::Angle(hand->Position() - upperArm->Position(), Vector3(0, 0, 1)), 0.5f);

  animator->SetLookAtPosition(head->Position() + Vector3(5, 0, 0));
  animator->SetLookAtWeight(1);
  animator->Advance(1.0f / 60);
  EXPECT_LT(Mathf::Angle(head->Forward(), Vector3(1, 0, 0)), 0.5f);
}

TEST_F(FigureFixture, PosedCrossFadeWithIKAndClipEventsAllocatesNothingOnceWarm) {
  AnimatorControllerLayer& base = controller->BaseLayer();
  base.AddState("Idle", 1, true).Pose = [](float t, AnimatorPose& p) { p.SetEuler(HumanBone::Spine, Vector3(0, 20 * t, 0)); };
  base.AddState("Walk", 0.25f, true).AddEvent(0.5f, "Footstep").Pose = [](float t, AnimatorPose& p) {
    p.SetEuler(HumanBone::Hips, Vector3(0, 0, 10 * t));
  };
  // Captures more than std::function keeps inline, so copying it would allocate.
  int steps = 0, left = 0, right = 0;
  animator->RegisterHook("Footstep", [&steps, &left, &right] { ++steps, ++left, ++right; });
  controller->AddLayer("UpperBody", 0.5f).AddState("Aim", 1, true).Pose = [](float, AnimatorPose& p) {
    p.SetEuler(HumanBone::Head, Vector3(0, 30, 0));
  };
  auto* aimer = root->AddComponent<Aimer>();
  aimer->animator = animator;
  animator->SetController(controller);
  animator->CrossFade("Walk", 1.0f);  // still fading while counted
  // Ten frames of warm-up let buffers grow to their working size before the counting starts.
  for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60);

  // The footsteps fall at 0.125, 0.375 and 0.625 s of the walk. The warm-up ends at 0.167 s with
  // the first one already fired, so the 30 counted frames, up to 0.667 s, hold the other two.
  const int stepsBefore = steps;
  const engine::test::AllocationCounter counter;
  for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60);
  EXPECT_EQ(counter.Count(), 0);
  // 40 frames are 0.667 s, so the 1 s fade is still running and both states were being blended
  // during the count.
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_EQ(aimer->afterCalls, 40);
  EXPECT_EQ(steps - stepsBefore, 2) << "the walk's footsteps fired while counted";
}
