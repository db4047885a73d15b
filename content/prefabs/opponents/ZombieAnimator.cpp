/*
 * Builds the zombie's animator controller from poses computed in code instead of clips. Each
 * state's function maps its cycle time to bone angles; idle, walk, run and attack start from one
 * hunched pose and change parts of it. The bools Walk, Run and Attack move between the looping
 * states, and the trigger Death leads out of any of them.
 */
#include "content/prefabs/opponents/ZombieAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorPose.h"
#include "engine/core/Math.h"

namespace content {
namespace {

using engine::AnimatorPose;
using engine::AnimatorState;
using engine::HumanBone;
using engine::Vector3;
using Mode = engine::AnimatorConditionMode;

// One full swing per cycle: 0 at t = 0, 1 at 0.25, -1 at 0.75 and back to 0 at 1, so a looping
// pose joins up without a jump.
float Wave(float t) { return std::sin(t * 2 * engine::Mathf::PI); }

// Hunched: the back rounded over, the neck thrust forward and the head tipped up to see ahead,
// arms reaching out, elbows loose, knees a little bent.
void Reach(float lift, AnimatorPose& p) {
  // The lift is applied with opposite signs: 5 puts the left arm at -80 and the right at -70.
  p.SetEuler(HumanBone::LeftUpperArm, Vector3(-75 - lift, 0, 8));
  p.SetEuler(HumanBone::RightUpperArm, Vector3(-75 + lift, 0, -8));
  p.SetEuler(HumanBone::LeftLowerArm, Vector3(-15, 0, 0));
  p.SetEuler(HumanBone::RightLowerArm, Vector3(-15, 0, 0));
  p.SetEuler(HumanBone::Spine, Vector3(22, 0, 0));
  p.SetEuler(HumanBone::Chest, Vector3(16, 0, 0));
  p.SetEuler(HumanBone::Neck, Vector3(12, 0, 0));
  p.SetEuler(HumanBone::Head, Vector3(-28, 10, 0));
  p.SetEuler(HumanBone::LeftUpperLeg, Vector3(-12, 0, 0));
  p.SetEuler(HumanBone::RightUpperLeg, Vector3(-12, 0, 0));
  p.SetEuler(HumanBone::LeftLowerLeg, Vector3(18, 0, 0));
  p.SetEuler(HumanBone::RightLowerLeg, Vector3(18, 0, 0));
  p.SetHipsOffset(Vector3(0, -0.04f, 0));
}

// A dragging, lurching step: the right leg swings short and stiff, the body rolls over the good
// leg and the hips dip with each step.
void Shamble(float t, float swing, AnimatorPose& p) {
  const float s = Wave(t);
  p.SetEuler(HumanBone::LeftUpperLeg, Vector3(-12 - swing * s, 0, 0));
  // The right leg gets 0.6 of the swing: at swing 22 and s = 1 the left thigh is at -34 and the
  // right at 1.2.
  p.SetEuler(HumanBone::RightUpperLeg, Vector3(-12 + 0.6f * swing * s, 0, 0));
  // The clamp bends this knee only while s is positive, up to 40 at swing 22; the right knee bends
  // in the other half.
  p.SetEuler(HumanBone::LeftLowerLeg, Vector3(18 + swing * std::max(0.0f, s), 0, 0));
  p.SetEuler(HumanBone::RightLowerLeg, Vector3(18 + 0.4f * swing * std::max(0.0f, -s), 0, 0));
  p.SetEuler(HumanBone::Hips, Vector3(0, 0, 6 * s));
  p.SetEuler(HumanBone::Spine, Vector3(22, 0, -5 * s));
  // The absolute value dips the hips twice per cycle, from -0.04 down to -0.08 at each extreme of
  // s.
  p.SetHipsOffset(Vector3(0.03f * s, -0.04f - 0.04f * std::abs(s), 0));
}

std::shared_ptr<engine::AnimatorController> Build() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddBool("Walk");
  controller->AddBool("Run");
  controller->AddBool("Attack");
  controller->AddTrigger("Death");
  auto& base = controller->BaseLayer();
  AnimatorState& idle = base.AddState("Idle", 2.4f, true);
  idle.Pose = [](float t, AnimatorPose& p) { Reach(5 * Wave(t), p); };
  AnimatorState& walk = base.AddState("Walk", 1.4f, true);
  walk.Pose = [](float t, AnimatorPose& p) {
    // Reach has to come first: Shamble then replaces its spine, leg and hip values, while the
    // arms, chest, neck and head stay as Reach set them.
    Reach(6 * Wave(t), p);
    Shamble(t, 22, p);
  };
  AnimatorState& run = base.AddState("Run", 0.8f, true);
  run.Pose = [](float t, AnimatorPose& p) {
    Reach(12 * Wave(t), p);
    Shamble(t, 38, p);
  };
  AnimatorState& attack = base.AddState("Attack", ZombieAnimator::AttackCycle, true);
  attack.Pose = [](float t, AnimatorPose& p) {
    // Raise both arms high and lean back, then slam them down at the strike moment.
    const float up = t < ZombieAnimator::StrikeTime ? t / ZombieAnimator::StrikeTime : 1 - t;
    Reach(-110 * up, p);
    // Replaces Reach's 22 degree hunch: 18 when up is 0, -12 when it is 1.
    p.SetEuler(HumanBone::Spine, Vector3(18 - 30 * up, 0, 0));
  };
  // Uses the same constant as the pose, so the event stays in step with the strike if the timing
  // changes.
  attack.AddEvent(ZombieAnimator::StrikeTime, "OnAttack");
  AnimatorState& death = base.AddState("Death", 1.2f);
  death.Pose = [](float t, AnimatorPose& p) {
    // The fall is complete at t = 1 / 1.3, about 0.77, and the body lies still for the rest of the
    // state.
    const float k = std::min(1.0f, t * 1.3f);
    p.SetEuler(HumanBone::Hips, Vector3(80 * k, 0, 10 * k));
    p.SetHipsOffset(Vector3(0, -0.8f * k, 0.3f * k));
  };

  idle.AddTransition("Run").When(Mode::If, "Run").Over(0.2f);
  idle.AddTransition("Walk").When(Mode::If, "Walk").Over(0.2f);
  walk.AddTransition("Run").When(Mode::If, "Run").Over(0.2f);
  walk.AddTransition("Idle").When(Mode::IfNot, "Walk").Over(0.2f);
  // Run has no direct way to Walk: if Run clears while Walk is set, the zombie passes through
  // Idle.
  run.AddTransition("Idle").When(Mode::IfNot, "Run").Over(0.2f);
  for (AnimatorState* from : {&idle, &walk, &run}) from->AddTransition("Attack").When(Mode::If, "Attack").Over(0.1f);
  attack.AddTransition("Idle").When(Mode::IfNot, "Attack").Over(0.15f);
  // Death has no transition of its own leading out, so the fall is final.
  base.AddAnyStateTransition("Death").When(Mode::If, "Death").Over(0.1f);
  return controller;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> ZombieAnimator::Controller() {
  // Built on the first call and shared from then on; const keeps one user from altering it for the
  // others.
  static const std::shared_ptr<const engine::AnimatorController> controller = Build();
  return controller;
}

}  // namespace content
