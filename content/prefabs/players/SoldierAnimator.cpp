/*
 * Builds the one state machine that moves every soldier's body, with poses computed by formula at
 * each moment. Controller hands out the result of Build, which declares the parameters and then
 * fills two layers: a base layer for the whole body and a layer above it, masked to the upper
 * body, for handling weapons. A state's pose function takes a time t that runs from 0 to 1 over
 * the clip and writes bone angles in degrees, often through the small helpers at the top.
 * Transitions find states and parameters by name, so the strings must match exactly.
 */
#include "content/prefabs/players/SoldierAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorPose.h"
#include "engine/core/Math.h"

namespace content {
namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorControllerLayer;
using engine::AnimatorPose;
using engine::AnimatorState;
using engine::HumanBone;
using engine::Vector3;
using Mode = engine::AnimatorConditionMode;

constexpr float TwoPi = 2 * engine::Mathf::PI;

// One full cycle as t goes from 0 to 1: 0 at both ends, 1 at 0.25 and -1 at 0.75. A looping clip
// therefore ends where it began and repeats without a jump.
float Wave(float t) { return std::sin(t * TwoPi); }

// Legs and arms swing in opposition over one stride; `legs` and `arms` are the amplitudes in degrees.
void Stride(float t, float legs, float arms, float lean, AnimatorPose& pose) {
  // For Walk (legs 28, arms 18) at t = 0.25, s is 1: the left thigh goes to -28, which is forward,
  // and the right to 28, while the left arm goes back to 18 and the right forward to -18. At 0.75
  // the sides swap.
  const float s = Wave(t);
  pose.SetEuler(HumanBone::LeftUpperLeg, Vector3(-legs * s, 0, 0));
  pose.SetEuler(HumanBone::RightUpperLeg, Vector3(legs * s, 0, 0));
  // The max stops a knee from bending the wrong way: each knee bends only in the half cycle when
  // its own thigh is forward, by up to 22.4 degrees in Walk.
  pose.SetEuler(HumanBone::LeftLowerLeg, Vector3(legs * 0.8f * std::max(0.0f, s), 0, 0));
  pose.SetEuler(HumanBone::RightLowerLeg, Vector3(legs * 0.8f * std::max(0.0f, -s), 0, 0));
  pose.SetEuler(HumanBone::LeftUpperArm, Vector3(arms * s, 0, 0));
  pose.SetEuler(HumanBone::RightUpperArm, Vector3(-arms * s, 0, 0));
  pose.SetEuler(HumanBone::Spine, Vector3(lean, 0, 0));
  // The abs gives two dips per cycle, one for each step, deepest when the legs are furthest apart
  // and so reach least far down.
  pose.SetHipsOffset(Vector3(0, -0.03f * std::abs(s), 0));
}

// Poses both legs alike. Bent legs alone would lift the feet, so a caller that stands on the
// ground passes a drop to suit its angles (0.4 for Crouch), while Jump and Fall pass 0 and let the
// feet come up.
void Bend(float upperLeg, float lowerLeg, float drop, AnimatorPose& pose) {
  pose.SetEuler(HumanBone::LeftUpperLeg, Vector3(upperLeg, 0, 0));
  pose.SetEuler(HumanBone::RightUpperLeg, Vector3(upperLeg, 0, 0));
  pose.SetEuler(HumanBone::LeftLowerLeg, Vector3(lowerLeg, 0, 0));
  pose.SetEuler(HumanBone::RightLowerLeg, Vector3(lowerLeg, 0, 0));
  pose.SetHipsOffset(Vector3(0, -drop, 0));
}

// Both arms forward around the weapon; the hands are then pinned to it by IK. The chest turns
// the left shoulder forward, so the left hand reaches the fore-end, and the head turns back to the
// front (the weapon holder turns the other way: the weapon still points ahead).
void HoldWeapon(float rightLift, float leftLift, AnimatorPose& pose) {
  pose.SetEuler(HumanBone::Chest, Vector3(0, SoldierAnimator::BladeDegrees, 0));
  pose.SetEuler(HumanBone::Neck, Vector3(0, -SoldierAnimator::BladeDegrees, 0));
  // A more negative angle raises the arm, so a positive lift raises it and a negative one lowers
  // it, as ChangeWeapon and Reload do.
  pose.SetEuler(HumanBone::RightUpperArm, Vector3(-70 - rightLift, 0, -10));
  pose.SetEuler(HumanBone::RightLowerArm, Vector3(-20, 0, 0));
  pose.SetEuler(HumanBone::LeftUpperArm, Vector3(-65 - leftLift, 0, 25));
  pose.SetEuler(HumanBone::LeftLowerArm, Vector3(-30, 0, 0));
}

// The knees give, then the body topples over to its right faster and faster and lies curled on
// that side. The weapon layer is let go meanwhile, so these are the arms a dead body has; the
// weapon, held before the chest, comes to lie flat on the ground by it, the right hand towards it.
void Fall(float t, AnimatorPose& pose) {
  // The knees have given fully at t = 0.25; the topple runs from 0.1 to 0.65 and is squared so
  // that it speeds up. At t = 0.375 down is 0.5, fall 0.25 and bent 0.75, so the hips have tilted
  // 21.25 degrees and sunk 0.15 + 0.1875 = 0.3375. From 0.65 on bent is 0, fall is 1 and the body
  // lies still.
  const float give = std::min(1.0f, t * 4);
  const float down = std::clamp((t - 0.1f) / 0.55f, 0.0f, 1.0f);
  const float fall = down * down;
  const float bent = give * (1 - fall);
  pose.SetEuler(HumanBone::Hips, Vector3(0, 0, -85 * fall));
  pose.SetHipsOffset(Vector3(0.45f * fall, -0.2f * bent - 0.75f * fall, 0));
  pose.SetEuler(HumanBone::LeftUpperLeg, Vector3(-35 * bent - 45 * fall, 0, 0));
  pose.SetEuler(HumanBone::RightUpperLeg, Vector3(-35 * bent - 25 * fall, 0, 0));
  pose.SetEuler(HumanBone::LeftLowerLeg, Vector3(60 * bent + 70 * fall, 0, 0));
  pose.SetEuler(HumanBone::RightLowerLeg, Vector3(60 * bent + 40 * fall, 0, 0));
  pose.SetEuler(HumanBone::Spine, Vector3(10 * give + 5 * fall, 0, 0));
  // The chest stays turned as the armed pose turned it, so the weapon comes to lie flat.
  pose.SetEuler(HumanBone::Chest, Vector3(5 * fall, SoldierAnimator::BladeDegrees, 0));
  pose.SetEuler(HumanBone::RightUpperArm, Vector3(-25 * bent - 60 * fall, 0, 0));
  pose.SetEuler(HumanBone::RightLowerArm, Vector3(-20 * fall, 0, 0));
  pose.SetEuler(HumanBone::LeftUpperArm, Vector3(-25 * bent - 35 * fall, 0, 30 * fall));
  pose.SetEuler(HumanBone::LeftLowerArm, Vector3(-35 * fall, 0, 0));
  pose.SetEuler(HumanBone::Head, Vector3(10 * fall, 0, -15 * fall));
}

// Adds the states first and the transitions after them. The state references are held while
// further states are added, so AddState must not move the earlier ones.
void BuildLocomotion(AnimatorControllerLayer& base) {
  AnimatorState& idle = base.AddState("Idle", 2.0f, true);
  idle.Pose = [](float t, AnimatorPose& p) { p.SetEuler(HumanBone::Chest, Vector3(1.5f * Wave(t), 0, 0)); };
  AnimatorState& walk = base.AddState("Walk", 0.8f, true);
  walk.Pose = [](float t, AnimatorPose& p) { Stride(t, 28, 18, 3, p); };
  // The steps sound at 0.25 and 0.75, where Stride has the legs furthest apart; a change to the
  // stride's phase must move these events too.
  walk.AddEvent(0.25f, "PlayFootstepSound").AddEvent(0.75f, "PlayFootstepSound");
  AnimatorState& run = base.AddState("Run", 0.55f, true);
  run.Pose = [](float t, AnimatorPose& p) { Stride(t, 42, 30, 10, p); };
  run.AddEvent(0.25f, "PlayFootstepSound").AddEvent(0.75f, "PlayFootstepSound");
  AnimatorState& crouch = base.AddState("Crouch", 1.2f, true);
  crouch.Pose = [](float, AnimatorPose& p) {
    Bend(-75, 95, 0.4f, p);
    p.SetEuler(HumanBone::Spine, Vector3(12, 0, 0));
  };
  AnimatorState& jump = base.AddState("Jump", 0.45f);
  // The thighs rise and come back down by the end while the knees keep bending, to 60 degrees at t
  // = 1.
  jump.Pose = [](float t, AnimatorPose& p) { Bend(-40 * std::sin(t * engine::Mathf::PI), 60 * t, 0, p); };
  jump.AddEvent(0.02f, "StartJumping").AddEvent(0.9f, "FinishedJumping");
  AnimatorState& fall = base.AddState("Fall", 0.5f, true);
  fall.Pose = [](float, AnimatorPose& p) { Bend(-25, 40, 0, p); };
  AnimatorState& land = base.AddState("Land", 0.25f);
  // Starts in a squat and straightens to all zeros at t = 1, so the blend into Idle starts from
  // straight legs.
  land.Pose = [](float t, AnimatorPose& p) { Bend(-35 * (1 - t), 50 * (1 - t), 0.15f * (1 - t), p); };
  land.AddEvent(0.1f, "LandSound");
  AnimatorState& drive = base.AddState("Drive", 1.0f, true);
  drive.Pose = [](float, AnimatorPose& p) { Bend(-85, 85, 0.35f, p); };
  AnimatorState& died = base.AddState("Died", 1.2f);
  died.Pose = [](float t, AnimatorPose& p) { Fall(t, p); };

  // Any movement input walks; all of it near zero stands.
  const std::pair<const char*, float> moves[] = {{"Forward", 0.1f}, {"Strafe", 0.1f}};
  for (AnimatorState* from : {&idle}) {
    // Conditions on one transition must all hold, so each direction of each axis needs a
    // transition of its own. Forward at -0.5 fails the Greater test but passes Less than -0.1, and
    // the soldier walks backwards.
    for (auto [axis, dead] : moves) {
      from->AddTransition("Walk").When(Mode::Greater, axis, dead).Over(0.15f);
      from->AddTransition("Walk").When(Mode::Less, axis, -dead).Over(0.15f);
    }
  }
  walk.AddTransition("Idle")
      .When(Mode::Less, "Forward", 0.1f)
      .When(Mode::Greater, "Forward", -0.1f)
      .When(Mode::Less, "Strafe", 0.1f)
      .When(Mode::Greater, "Strafe", -0.1f)
      .Over(0.2f);
  walk.AddTransition("Run").When(Mode::If, "IsRun").Over(0.15f);
  // Run has no way straight to Idle: a runner who stops goes back to Walk first, when IsRun
  // clears, and from there to Idle.
  run.AddTransition("Walk").When(Mode::IfNot, "IsRun").Over(0.15f);
  for (AnimatorState* on : {&idle, &walk, &run}) {
    on->AddTransition("Jump").When(Mode::IfNot, "IsGrounded").Over(0.05f);
    on->AddTransition("Crouch").When(Mode::If, "IsCrouch").Over(0.25f);
  }
  crouch.AddTransition("Jump").When(Mode::IfNot, "IsGrounded").Over(0.05f);
  crouch.AddTransition("Idle").When(Mode::IfNot, "IsCrouch").Over(0.25f);
  // Keep Land ahead of Fall: both wait for the end of the clip, but Fall asks for nothing more and
  // would match on the ground as well.
  jump.AddTransition("Land").AtExitTime(1).When(Mode::If, "IsGrounded").Over(0.05f);
  jump.AddTransition("Fall").AtExitTime(1).Over(0.1f);
  fall.AddTransition("Land").When(Mode::If, "IsGrounded").Over(0.05f);
  land.AddTransition("Idle").AtExitTime(1).Over(0.1f);
  // Drive also asks that Died is not set, so when both are set at once only the death matches.
  base.AddAnyStateTransition("Drive").When(Mode::If, "InVehicle").When(Mode::IfNot, "Died").Over(0.2f);
  drive.AddTransition("Idle").When(Mode::IfNot, "InVehicle").Over(0.2f);
  base.AddAnyStateTransition("Died").When(Mode::If, "Died").Over(0.1f);
}

void BuildWeaponHandling(AnimatorControllerLayer& arms) {
  arms.Mask = AnimatorControllerLayer::UpperBodyMask();
  // Unarmed writes no bone, so the walk's arm swing shows through.
  arms.AddState("Unarmed", 1.0f, true);
  AnimatorState& armed = arms.AddState("Armed", 2.0f, true);
  armed.Pose = [](float t, AnimatorPose& p) { HoldWeapon(2 * Wave(t), 2 * Wave(t), p); };
  AnimatorState& change = arms.AddState("ChangeWeapon", 0.6f);
  change.Pose = [](float t, AnimatorPose& p) {
    // Down to the holster by the exchange at half time, then back up.
    const float down = std::sin(t * engine::Mathf::PI);
    // At t = 0.5 the right upper arm is at -70 + 60 = -10 and the left at -65 + 40 = -25. Both
    // lifts are 0 at the start and end, which meets the Armed pose.
    HoldWeapon(-60 * down, -40 * down, p);
  };
  change.AddEvent(0.05f, "StartChangingWeapon").AddEvent(0.5f, "UnequipEvent").AddEvent(0.95f, "FinishChangingWeapon");
  AnimatorState& reload = arms.AddState("Reload", 1.3f);
  reload.Pose = [](float t, AnimatorPose& p) {
    const float reach = std::sin(t * engine::Mathf::PI);
    // The left hand does most of the moving: its arm drops by 45 degrees at half time and the
    // right by only 10, while the head tips down by 15.
    HoldWeapon(-10 * reach, -45 * reach, p);
    p.SetEuler(HumanBone::Head, Vector3(15 * reach, 0, 0));
  };
  reload.AddEvent(0.15f, "ReloadSound").AddEvent(0.95f, "FinishedReloading");
  AnimatorState& ready = arms.AddState("StandGrenade", 1.0f, true);
  ready.Pose = [](float, AnimatorPose& p) {
    p.SetEuler(HumanBone::RightUpperArm, Vector3(-160, 0, -20));
    p.SetEuler(HumanBone::RightLowerArm, Vector3(-60, 0, 0));
    p.SetEuler(HumanBone::LeftUpperArm, Vector3(-70, 0, 20));
  };
  AnimatorState& thrown = arms.AddState("ThrowGrenade", 0.6f);
  thrown.Pose = [](float t, AnimatorPose& p) {
    // Starts from the raised arm of StandGrenade and reaches -40 at t = 0.625. At the release
    // event, 0.35, the arm is at -160 + 67.2 = -92.8, about level in front.
    p.SetEuler(HumanBone::RightUpperArm, Vector3(-160 + 120 * std::min(1.0f, t * 1.6f), 0, -20));
    p.SetEuler(HumanBone::Spine, Vector3(15 * std::sin(t * engine::Mathf::PI), 0, 0));
  };
  thrown.AddEvent(0.35f, "GrenadeStartFlying").AddEvent(0.95f, "GrenadeThrown");

  arms.AddAnyStateTransition("ChangeWeapon").When(Mode::If, "ChangeWeapon").Over(0.12f);
  arms.AddAnyStateTransition("Reload").When(Mode::If, "Reload").Over(0.12f);
  arms.AddAnyStateTransition("StandGrenade").When(Mode::If, "StandGrenade").Over(0.12f);
  ready.AddTransition("ThrowGrenade").When(Mode::If, "ThrowGrenade").Over(0.12f);
  // WeaponMode decides where the clip leads: 0 to Armed and -1 to Unarmed. Any other value matches
  // neither and the state is not left this way.
  for (AnimatorState* done : {&change, &thrown}) {
    done->AddTransition("Armed").AtExitTime(1).When(Mode::Equals, "WeaponMode", 0).Over(0.1f);
    done->AddTransition("Unarmed").AtExitTime(1).When(Mode::Equals, "WeaponMode", -1).Over(0.1f);
  }
  // Needs no WeaponMode test: if the mode became -1 during the reload, Armed passes straight on to
  // Unarmed.
  reload.AddTransition("Armed").AtExitTime(1).Over(0.1f);
  // Dropping the weapon in the hands makes the player unarmed without the change clip.
  armed.AddTransition("Unarmed").When(Mode::Equals, "WeaponMode", -1).Over(0.1f);
}

std::shared_ptr<engine::AnimatorController> Build() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddFloat("Forward");
  controller->AddFloat("Strafe");
  controller->AddBool("IsRun");
  controller->AddInt("WeaponMode", -1);
  controller->AddTrigger("ChangeWeapon");
  controller->AddBool("IsAiming");
  controller->AddTrigger("Reload");
  controller->AddBool("IsJumping");
  // Starts true because Idle jumps as soon as IsGrounded is false; a new soldier would otherwise
  // open with a jump.
  controller->AddBool("IsGrounded", true);
  controller->AddBool("IsCrouch");
  controller->AddTrigger("StandGrenade");
  controller->AddTrigger("ThrowGrenade");
  controller->AddBool("InVehicle");
  controller->AddTrigger("Died");
  BuildLocomotion(controller->BaseLayer());
  BuildWeaponHandling(controller->AddLayer("Weapon"));
  return controller;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> SoldierAnimator::Controller() {
  // The language runs this initialiser once, on the first call, even if threads arrive together.
  // The controller is shared and const, so nothing that belongs to a single soldier may be kept in
  // it.
  static const std::shared_ptr<const engine::AnimatorController> controller = Build();
  return controller;
}

}  // namespace content
