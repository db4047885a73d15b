/*
 * Builds the zombie's body from simple solids and hangs it on the shared figure skeleton. The
 * public Build makes the bones first, then hands the rig the name "Zombie" and BuildBody as a
 * function to get the mesh from. BuildBody passes one FigureModel through the torso, the head and
 * each side's arm and leg, and the model turns the collected parts into a single mesh. Parts are
 * placed in figure space, with y up from the soles at 0 and z towards the front, and each one
 * names the bones it follows.
 */
#include "content/prefabs/opponents/ZombieFigure.h"

#include "content/prefabs/players/FigureModel.h"
#include "content/prefabs/players/FigureRig.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using B = engine::HumanBone;

// The palette is shared by all the body parts: Dark, for instance, serves the eye sockets, the
// claws and the boot.
const Color Skin(0.5f, 0.58f, 0.46f);
const Color Bruise(0.36f, 0.42f, 0.36f);
const Color Shirt(0.42f, 0.36f, 0.3f);
const Color Trousers(0.22f, 0.24f, 0.3f);
const Color Wound(0.42f, 0.05f, 0.05f);
const Color Dark(0.06f, 0.05f, 0.05f);

// A gaunt frame: narrow chest, thin limbs, the shirt in tatters over it.
void Torso(FigureModel& m) {
  m.Round({0, 0, 0},
          {{0, 0.86f},
           {0.14f, 0.87f},
           {0.145f, 0.98f},
           {0.13f, 1.08f},
           {0.15f, 1.22f},
           {0.17f, 1.34f},
           {0.17f, 1.41f},
           {0.14f, 1.47f},
           {0.07f, 1.52f},
           {0, 1.53f}},
          1.15f, 0.66f, Shirt, {B::Hips, B::Spine, B::Chest});
  m.Box({0, 0.92f, -0.005f}, {0.32f, 0.2f, 0.21f}, 0, Trousers, {B::Hips});
  // Bare skin and a wound where the shirt is torn open.
  m.Ball({-0.07f, 1.1f, 0.085f}, 0.07f, {1, 1.2f, 0.35f}, Skin, {B::Spine});
  m.Ball({0.08f, 1.3f, 0.095f}, 0.045f, {1.2f, 0.8f, 0.3f}, Wound, {B::Chest});
  // Strips of uneven length hang from the hem, front and back.
  const float strips[][3] = {{-0.13f, 0.13f, 8}, {-0.05f, 0.08f, -5}, {0.04f, 0.16f, 4}, {0.12f, 0.1f, -9}};
  // Half the length is taken off the height, so the strips all start at 0.9 before the tilt and
  // only their lower ends differ: a length of 0.13 is centred at 0.835 and ends at 0.77.
  for (const auto& [x, length, tilt] : strips)
    for (float z : {0.105f, -0.105f})
      m.Box({x, 0.9f - length / 2, z}, {0.06f, length, 0.018f}, 0.004f, Shirt, {B::Hips}, Vector3(0, 0, tilt));
}

void Head(FigureModel& m) {
  // The neck starts at 1.46, below the torso's top at 1.53, and ends inside the head, so no gap
  // shows at either end.
  m.Limb({{0, 1.46f, -0.005f}, {0, 1.6f, 0}}, 0.05f, Skin, {B::Chest, B::Neck, B::Head}, 0.04f);
  m.Egg({0, 1.565f, 0.0f}, 0.215f, 0.09f, 0.96f, 1.12f, Skin, {B::Head});
  m.Ball({0, 1.6f, 0.03f}, 0.066f, {0.95f, 0.75f, 1.05f}, Bruise, {B::Head});     // slack jaw
  m.Box({0, 1.59f, 0.085f}, {0.06f, 0.02f, 0.02f}, 0.005f, Wound, {B::Head});     // open mouth
  m.Box({0, 1.705f, 0.085f}, {0.13f, 0.025f, 0.035f}, 0.01f, Bruise, {B::Head});  // heavy brow
  for (float x : {-0.035f, 0.035f}) {
    m.Box({x, 1.683f, 0.088f}, {0.03f, 0.022f, 0.012f}, 0.004f, Dark, {B::Head});  // sunken sockets
    // The yellow eye reaches z 0.096 and the socket's front stops at 0.094; set any further back,
    // the eye would vanish inside the socket.
    m.Box({x, 1.683f, 0.094f}, {0.012f, 0.01f, 0.004f}, 0.001f, Color(0.9f, 0.85f, 0.3f), {B::Head});
  }
  m.Box({0.05f, 1.74f, 0.05f}, {0.05f, 0.03f, 0.06f}, 0.01f, Wound, {B::Head});
  for (float x : {-0.088f, 0.088f}) m.Box({x, 1.665f, -0.005f}, {0.02f, 0.045f, 0.035f}, 0, Skin, {B::Head});
}

// A negative side means left and picks the left bones; the same sign mirrors the offsets, so one
// function serves both arms.
void Arm(FigureModel& m, float side) {
  const bool left = side < 0;
  const B upper = left ? B::LeftUpperArm : B::RightUpperArm, lower = left ? B::LeftLowerArm : B::RightLowerArm;
  const B hand = left ? B::LeftHand : B::RightHand;
  const Vector3 shoulder = FigureRig::Joint(upper), elbow = FigureRig::Joint(lower), wrist = FigureRig::Joint(hand);
  const float x = shoulder.x - 0.01f * side;
  m.Ball({x - 0.015f * side, shoulder.y - 0.01f, 0}, 0.064f, {1, 1, 0.9f}, Shirt, {upper});
  // The left sleeve is torn off at the shoulder; the right one hangs ragged over the elbow.
  m.Limb({{x, shoulder.y, 0}, {x, elbow.y, 0.005f}}, 0.05f, left ? Skin : Shirt, {upper, lower});
  if (!left) m.Box({x, elbow.y - 0.01f, 0}, {0.115f, 0.06f, 0.1f}, 0.01f, Shirt, {upper}, Vector3(0, 0, 12));
  // The forearm begins 0.01 above the elbow, overlapping the upper arm, which ends at it.
  m.Limb({{x, elbow.y + 0.01f, 0.005f}, {x, wrist.y + 0.03f, 0}}, 0.042f, Skin, {upper, lower});
  m.Ball({x, (elbow.y + wrist.y) / 2, 0.035f}, 0.03f, {1, 1.3f, 0.4f}, Wound, {lower});
  // Long clawed hands.
  m.Box({x, wrist.y - 0.06f, 0.005f}, {0.042f, 0.12f, 0.08f}, 0.016f, Bruise, {hand});
  // Each claw is centred 0.005 below the hand's lower edge, so part of it stays sunk in the hand.
  for (float z : {-0.025f, 0.0f, 0.025f})
    m.Box({x, wrist.y - 0.125f, z + 0.005f}, {0.018f, 0.04f, 0.016f}, 0.005f, Dark, {hand}, Vector3(20, 0, 0));
}

void Leg(FigureModel& m, float side) {
  const bool left = side < 0;
  const B upper = left ? B::LeftUpperLeg : B::RightUpperLeg, lower = left ? B::LeftLowerLeg : B::RightLowerLeg;
  const B foot = left ? B::LeftFoot : B::RightFoot;
  const float x = 0.1f * side;
  // The thigh ends at 0.47 and both kinds of shin start at 0.49, an overlap that covers the knee.
  m.Limb({{x, 0.95f, -0.005f}, {x, 0.47f, 0.005f}}, 0.075f, Trousers, {B::Hips, upper, lower});
  // One trouser leg is torn off at the knee, over a bare shin and foot.
  if (left) {
    m.Limb({{x, 0.49f, 0.005f}, {x, 0.05f, 0}}, 0.05f, Skin, {upper, lower});
    m.Box({x, 0.47f, 0}, {0.17f, 0.05f, 0.16f}, 0.01f, Trousers, {upper}, Vector3(0, 0, 9));
    // Half the foot's height equals its centre height, which puts the sole at y 0; the other foot
    // keeps the same rule with 0.045 and 0.09.
    m.Box({x, 0.035f, 0.055f}, {0.09f, 0.07f, 0.22f}, 0, Bruise, {foot});
  } else {
    m.Limb({{x, 0.49f, 0.005f}, {x, 0.12f, 0}}, 0.062f, Trousers, {upper, lower});
    // The boot shaft is 0.001 thicker than the trouser leg, so it lies outside the cloth where
    // they overlap between 0.12 and 0.2.
    m.Limb({{x, 0.2f, 0}, {x, 0.05f, 0}}, 0.063f, Dark, {lower});
    m.Box({x, 0.045f, 0.05f}, {0.105f, 0.09f, 0.24f}, 0, Dark, {foot});
  }
}

std::shared_ptr<engine::Mesh> BuildBody() {
  FigureModel m;
  Torso(m);
  Head(m);
  for (float side : {-1.0f, 1.0f}) {
    Arm(m, side);
    Leg(m, side);
  }
  return m.Build();
}

}  // namespace

void ZombieFigure::Build(GameObject& root) {
  FigureRig::Build(root);
  FigureRig::Skin(root, "Zombie", BuildBody);
}

}  // namespace content
