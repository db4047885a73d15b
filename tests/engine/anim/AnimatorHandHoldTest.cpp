// A hand's hold eases on and off its target over the fade time, follows the target's point and
// rotation, and lets go at once when the target is gone.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorHandHold.h"
#include "engine/core/Engine.h"

using namespace engine;

TEST(AnimatorHandHold, EasesOntoTheTargetsPointAndOffAgain) {
  Engine engine;
  Animator* animator = engine.CreateGameObject("Soldier")->AddComponent<Animator>();
  GameObject* grip = engine.CreateGameObject("Grip");
  grip->transform()->SetPosition({1, 2, 3});
  grip->transform()->SetEulerAngles({0, 90, 0});
  AnimatorHandHold hold(AvatarIKGoal::RightHand, 0.2f);
  const auto weight = [&] { return animator->GetIKPositionWeight(AvatarIKGoal::RightHand); };

  // 0.1 s of a 0.2 s fade gives a weight of 0.5. The target is turned 90 degrees about y, so its
  // local +z points along world +x and the offset moves the point from x = 1 to 1.5.
  hold.Apply(*animator, grip->transform(), true, 0.1f, {0, 0, 0.5f});
  EXPECT_FLOAT_EQ(weight(), 0.5f) << "half the fade time, half the hold";
  EXPECT_LT(glm::distance(animator->GetIKPosition(AvatarIKGoal::RightHand), Vector3(1.5f, 2, 3)), 1e-5f)
      << "the offset is in the target's space";
  // Another 0.5 s would add 2.5 to the weight, so it has to be clamped to 1.
  hold.Apply(*animator, grip->transform(), true, 0.5f);
  EXPECT_FLOAT_EQ(weight(), 1) << "never past a full hold";
  // 0.05 s takes off 0.05 / 0.2 = 0.25.
  hold.Apply(*animator, grip->transform(), false, 0.05f);
  EXPECT_FLOAT_EQ(weight(), 0.75f) << "letting go eases too";
  // A missing target overrides both the request to hold and the fade.
  hold.Apply(*animator, nullptr, true, 0.05f);
  EXPECT_FLOAT_EQ(weight(), 0) << "no target: the hand is free at once";
  EXPECT_FLOAT_EQ(hold.Weight(), 0);

  // A fade time of zero must not end in a division by zero: even a step of 1 ms gives the full
  // hold.
  AnimatorHandHold snap(AvatarIKGoal::LeftHand, 0);
  snap.Apply(*animator, grip->transform(), true, 0.001f);
  EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1) << "no fade time switches at once";
}
