/*
 * Builds the enemies' animator controller, with poses computed from sine waves and fixed angles
 * instead of recorded clips. Game code steers it through the floats Forward and Strafe and the
 * trigger Die; the transitions pick a state, and that state's Pose function sets the bones. The
 * standing and moving poses start from Aim and add to it, so the rifle stays at the shoulder.
 */
#include "content/prefabs/opponents/EnemyAnimator.h"

#include <algorithm>
#include <cmath>

#include "content/prefabs/players/SoldierAnimator.h"
#include "engine/anim/AnimatorPose.h"
#include "engine/core/Math.h"

namespace content {
namespace {

using engine::AnimatorPose;
using engine::AnimatorState;
using engine::HumanBone;
using engine::Vector3;
using Mode = engine::AnimatorConditionMode;

// One full sine turn as t goes from 0 to 1, so a looping state ends in the pose it began with.
float Wave(float t) { return std::sin(t * 2 * engine::Mathf::PI); }

// The rifle held at the shoulder with both hands, the chest turned as the player's is.
void Aim(AnimatorPose& p) {
  p.SetEuler(HumanBone::Chest, Vector3(0, SoldierAnimator::BladeDegrees, 0));
  // Turns back by as much as the chest turns, so the head keeps facing forward.
  p.SetEuler(HumanBone::Neck, Vector3(0, -SoldierAnimator::BladeDegrees, 0));
  p.SetEuler(HumanBone::RightUpperArm, Vector3(-75, 0, -10));
  p.SetEuler(HumanBone::RightLowerArm, Vector3(-25, 0, 0));
  p.SetEuler(HumanBone::LeftUpperArm, Vector3(-70, 0, 25));
  p.SetEuler(HumanBone::LeftLowerArm, Vector3(-35, 0, 0));
}

// Swings the thighs in opposite directions and bends one knee at a time. With a swing of 40 at t =
// 0.25, the left thigh is at -40, the right at 40, the left knee at 32 and the right knee
// straight; at t = 0.75 the sides change over. The hips dip twice in each cycle, when the legs are
// furthest apart.
void Legs(float t, float swing, float sideways, AnimatorPose& p) {
  const float s = Wave(t);
  p.SetEuler(HumanBone::LeftUpperLeg, Vector3(-swing * s, 0, sideways * s));
  p.SetEuler(HumanBone::RightUpperLeg, Vector3(swing * s, 0, sideways * s));
  p.SetEuler(HumanBone::LeftLowerLeg, Vector3(swing * 0.8f * std::max(0.0f, s), 0, 0));
  p.SetEuler(HumanBone::RightLowerLeg, Vector3(swing * 0.8f * std::max(0.0f, -s), 0, 0));
  p.SetHipsOffset(Vector3(0, -0.03f * std::abs(s), 0));
}

std::shared_ptr<engine::AnimatorController> Build() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddFloat("Forward");
  controller->AddFloat("Strafe");
  controller->AddTrigger("Die");
  auto& base = controller->BaseLayer();
  AnimatorState& idle = base.AddState("Idle", 2.0f, true);
  idle.Pose = [](float t, AnimatorPose& p) {
    Aim(p);
    // Has to follow Aim, as it sets the chest again: the same turn, plus a sway of 1.5 degrees for
    // breathing.
    p.SetEuler(HumanBone::Chest, Vector3(1.5f * Wave(t), SoldierAnimator::BladeDegrees, 0));
  };
  AnimatorState& run = base.AddState("Run", 0.6f, true);
  run.Pose = [](float t, AnimatorPose& p) {
    Aim(p);
    Legs(t, 40, 0, p);
    p.SetEuler(HumanBone::Spine, Vector3(10, 0, 0));
  };
  AnimatorState& left = base.AddState("StrafeLeft", 0.7f, true);
  left.Pose = [](float t, AnimatorPose& p) {
    Aim(p);
    Legs(t, 10, 18, p);
  };
  AnimatorState& right = base.AddState("StrafeRight", 0.7f, true);
  right.Pose = [](float t, AnimatorPose& p) {
    Aim(p);
    Legs(t, 10, -18, p);
  };
  AnimatorState& die = base.AddState("Die", 1.0f);
  die.Pose = [](float t, AnimatorPose& p) {
    // The fall is complete at t of about 0.71, and the body lies still for the rest of the state.
    const float k = std::min(1.0f, t * 1.4f);
    p.SetEuler(HumanBone::Hips, Vector3(-85 * k, 0, 0));
    p.SetHipsOffset(Vector3(0, -0.8f * k, -0.3f * k));
    p.SetEuler(HumanBone::LeftUpperArm, Vector3(-120 * k, 0, 30 * k));
    p.SetEuler(HumanBone::RightUpperArm, Vector3(-120 * k, 0, -30 * k));
  };

  idle.AddTransition("Run").When(Mode::Greater, "Forward", 0.3f).Over(0.2f);
  idle.AddTransition("StrafeLeft").When(Mode::Less, "Strafe", -0.3f).Over(0.15f);
  idle.AddTransition("StrafeRight").When(Mode::Greater, "Strafe", 0.3f).Over(0.15f);
  // Run leaves only for Idle or Die, so going from running to a sidestep passes through Idle. At
  // exactly 0.3 neither comparison holds and the current state stays.
  run.AddTransition("Idle").When(Mode::Less, "Forward", 0.3f).Over(0.2f);
  // A Strafe of 0.5 meets this condition and the next one too; the direct change of side is added
  // ahead of the return to Idle.
  left.AddTransition("StrafeRight").When(Mode::Greater, "Strafe", 0.3f).Over(0.15f);
  left.AddTransition("Idle").When(Mode::Greater, "Strafe", -0.3f).Over(0.15f);
  right.AddTransition("StrafeLeft").When(Mode::Less, "Strafe", -0.3f).Over(0.15f);
  right.AddTransition("Idle").When(Mode::Less, "Strafe", 0.3f).Over(0.15f);
  // Reachable from whatever is playing, and Die has no transition of its own leading out.
  base.AddAnyStateTransition("Die").When(Mode::If, "Die").Over(0.1f);
  return controller;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> EnemyAnimator::Controller() {
  // Built on the first call and shared by every caller afterwards; the pose functions capture
  // nothing, so they keep no data about any one enemy.
  static const std::shared_ptr<const engine::AnimatorController> controller = Build();
  return controller;
}

}  // namespace content
