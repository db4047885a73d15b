/*
 * Models a soldier out of simple solids and hangs the result on a bone rig. Build lays the bones,
 * stores the look in a SoldierOutfit component and passes FigureRig::Skin a name and a callback
 * that makes the mesh; Restyle edits the stored look and skins again over the same bones. The
 * callback, BuildBody, adds torso, gear, limbs, face and headgear to one FigureModel. Parts are
 * placed in the standing pose, measured from the ground between the feet, with x to the soldier's
 * right, y up and z ahead, and each names the bones it follows.
 */
#include "content/prefabs/players/SoldierFigure.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "content/prefabs/players/FigureModel.h"
#include "content/prefabs/players/FigureRig.h"
#include "content/prefabs/players/SoldierAnimator.h"
#include "content/prefabs/players/SoldierOutfit.h"
#include "content/prefabs/weapons/WeaponModels.h"
#include "engine/core/Transform.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using B = engine::HumanBone;

// These colours are the same for every look, so LookName leaves them out. One that becomes part of
// the look must go into the name too.
const Color Boot(0.11f, 0.09f, 0.07f);
const Color Sole(0.05f, 0.05f, 0.05f);
const Color Glove(0.12f, 0.12f, 0.11f);
const Color Webbing(0.1f, 0.09f, 0.07f);
const Color Lens(0.08f, 0.14f, 0.18f);

// Scales the colour and keeps its alpha. Nothing is clamped, so f is meant to stay at 1 or below;
// the calls here use 0.7 to 0.95.
Color Shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Soldiers of one look share their body mesh, named after the look's exact colours and gear.
std::string LookName(const SoldierLook& look) {
  std::string name = "Soldier";
  // Whatever the body functions read from the look must be part of this name, or two soldiers who
  // differ only in that field would get the same mesh.
  for (const Color& c : {look.uniform, look.trousers, look.vest, look.skin, look.helmet})
    for (float f : {c.r, c.g, c.b, c.a}) {
      char hex[10];
      // The float's bits are written out, since rounded decimals could give two close colours one
      // name. 1.0f becomes " 3f800000": a space, eight digits and the terminator fill the ten
      // bytes exactly.
      std::snprintf(hex, sizeof hex, " %08x", std::bit_cast<std::uint32_t>(f));
      name += hex;
    }
  name += " gear " + std::to_string(int(look.headgear)) + "/" + std::to_string(int(look.torso));
  return name + (look.backpack ? " backpack" : "") + (look.goggles ? " goggles" : "") + (look.kneePads ? " pads" : "");
}

// Round turns a profile of {radius, height} points around the vertical axis, then stretches it
// sideways and front to back. The widest point, 0.19, becomes 0.224 to each side and 0.125 to the
// front. Profiles start and end at radius 0, which closes the shape.
void Torso(FigureModel& m, const SoldierLook& look) {
  // Narrow waist, broad chest, shoulders rounding into the neck.
  m.Round({0, 0, 0},
          {{0, 0.86f},
           {0.15f, 0.87f},
           {0.16f, 0.98f},
           {0.15f, 1.08f},
           {0.165f, 1.2f},
           {0.185f, 1.32f},
           {0.19f, 1.4f},
           {0.16f, 1.47f},
           {0.08f, 1.52f},
           {0, 1.53f}},
          1.18f, 0.66f, look.uniform, {B::Hips, B::Spine, B::Chest});
  // Trousers over the seat, and the belt.
  m.Box({0, 0.92f, -0.005f}, {0.35f, 0.2f, 0.23f}, 0, look.trousers, {B::Hips});
  // The belt reaches 0.163 * 0.72 = 0.117 to the front, just outside the uniform, and the buckle
  // below, centred at 0.125, sits on its surface.
  m.Round({0, 0, 0}, {{0, 0.975f}, {0.163f, 0.975f}, {0.163f, 1.03f}, {0, 1.03f}}, 1.16f, 0.72f, Webbing,
          {B::Hips, B::Spine});
  m.Box({0, 1.0f, 0.125f}, {0.06f, 0.045f, 0.02f}, 0.005f, Color(0.45f, 0.42f, 0.32f), {B::Hips});
  // Collar.
  m.Round({0, 0, 0}, {{0, 1.46f}, {0.085f, 1.46f}, {0.075f, 1.53f}, {0, 1.53f}}, 1.1f, 1.0f, Shade(look.uniform, 0.85f),
          {B::Chest});
}

// Adds the gear over the uniform. A torso value with no case here adds nothing, and the backpack
// is added separately, so it goes with any of them.
void Vest(FigureModel& m, const SoldierLook& look) {
  const Color dark = Shade(look.vest, 0.8f);
  switch (look.torso) {
    case TorsoGear::Vest:
      m.Box({0, 1.26f, 0.005f}, {0.43f, 0.33f, 0.29f}, 0.07f, look.vest, {B::Spine, B::Chest});
      // Box sizes are full widths, so the vest's front lies at 0.005 + 0.145 = 0.15. Pouches
      // centred at 0.155 are half sunk into it, which leaves no gap behind them.
      for (float x : {-0.11f, 0.0f, 0.11f}) m.Box({x, 1.15f, 0.155f}, {0.085f, 0.1f, 0.05f}, 0.015f, dark, {B::Spine});
      for (float x : {-0.09f, 0.09f}) m.Box({x, 1.3f, 0.15f}, {0.09f, 0.07f, 0.04f}, 0.012f, dark, {B::Chest});
      for (float x : {-0.12f, 0.12f}) m.Box({x, 1.425f, 0}, {0.075f, 0.035f, 0.27f}, 0.012f, look.vest, {B::Chest});
      break;
    case TorsoGear::PlateCarrier:
      m.Box({0, 1.29f, 0.125f}, {0.34f, 0.3f, 0.06f}, 0, look.vest, {B::Chest});
      m.Box({0, 1.29f, -0.125f}, {0.34f, 0.32f, 0.06f}, 0, look.vest, {B::Chest});
      m.Box({0, 1.15f, 0}, {0.42f, 0.12f, 0.27f}, 0.04f, dark, {B::Spine});
      for (float x : {-0.1f, 0.0f, 0.1f}) m.Box({x, 1.2f, 0.175f}, {0.075f, 0.14f, 0.05f}, 0.012f, dark, {B::Chest});
      // Sits between the back plate and the space of a backpack; when one is worn, the pack
      // encloses it.
      m.Box({0.06f, 1.3f, -0.18f}, {0.09f, 0.17f, 0.06f}, 0.015f, dark, {B::Chest});  // radio
      for (float x : {-0.12f, 0.12f}) m.Box({x, 1.43f, 0}, {0.07f, 0.03f, 0.26f}, 0.01f, look.vest, {B::Chest});
      break;
    case TorsoGear::ChestRig: {
      for (float x : {-0.1f, -0.035f, 0.035f, 0.1f})
        m.Box({x, 1.16f, 0.135f}, {0.06f, 0.11f, 0.06f}, 0.012f, look.vest, {B::Spine});
      // A bandolier from the left shoulder to the right hip, front and back.
      for (float z : {0.125f, -0.125f})
        m.Box({0.0f, 1.26f, z}, {0.07f, 0.5f, 0.025f}, 0.01f, Webbing, {B::Chest, B::Spine}, Vector3(0, 0, -38));
      break;
    }
    case TorsoGear::Smock: {
      // Hangs to mid thigh from the hips, so the legs stride under its hem.
      m.Round({0, 0, 0},
              {{0, 0.7f},
               {0.205f, 0.7f},
               {0.195f, 0.86f},
               {0.175f, 1.02f},
               {0.185f, 1.22f},
               {0.2f, 1.36f},
               {0.19f, 1.44f},
               {0.13f, 1.5f},
               {0, 1.5f}},
              1.17f, 0.78f, look.vest, {B::Hips, B::Spine, B::Chest}, 0.1f);
      m.Ball({0, 1.44f, -0.11f}, 0.13f, {1.1f, 0.5f, 0.7f}, look.vest, {B::Chest});                        // hood down
      m.Box({0, 1.0f, 0.0f}, {0.42f, 0.04f, 0.3f}, 0.015f, Shade(look.vest, 0.75f), {B::Hips, B::Spine});  // waist cord
      break;
    }
  }
  if (look.backpack) {
    // The front of the pack, at -0.21 + 0.075 = -0.135, reaches just into the vest's back at
    // -0.14, so the two touch. A thicker vest is fine, a thinner one would leave a gap.
    m.Box({0, 1.25f, -0.21f}, {0.3f, 0.36f, 0.15f}, 0.05f, look.trousers, {B::Chest, B::Spine});
    m.Limb({{-0.14f, 1.47f, -0.21f}, {0.14f, 1.47f, -0.21f}}, 0.045f, Shade(look.trousers, 0.8f), {B::Chest});  // roll
  }
}

// Builds one arm; side is -1 for the left and 1 for the right, and mirrors the offsets. The
// positions come from the rig's own joints, so the sleeve bends where the bones do.
void Arm(FigureModel& m, float side, const SoldierLook& look) {
  const bool left = side < 0;
  const B upper = left ? B::LeftUpperArm : B::RightUpperArm, lower = left ? B::LeftLowerArm : B::RightLowerArm;
  const B hand = left ? B::LeftHand : B::RightHand;
  const Vector3 shoulder = FigureRig::Joint(upper), elbow = FigureRig::Joint(lower), wrist = FigureRig::Joint(hand);
  // The shoulder ball is moved 0.02 towards the body on either side: for the left arm, where x is
  // negative, in is +0.02.
  const float x = shoulder.x, in = -0.02f * side;
  m.Ball({x + in, shoulder.y - 0.015f, 0}, 0.064f, {1, 1, 0.9f}, look.uniform, {upper});
  m.Limb({shoulder, elbow + Vector3(0, -0.01f, 0.005f)}, 0.058f, look.uniform, {upper, lower});
  // Starts 0.01 above the elbow while the upper sleeve ends 0.01 below it. The overlap, and the
  // two bones both parts share, keep the sleeve closed when the elbow bends.
  m.Limb({elbow + Vector3(0, 0.01f, 0.005f), wrist + Vector3(0, 0.03f, 0)}, 0.05f, Shade(look.uniform, 0.95f),
         {upper, lower});
  m.Limb({wrist + Vector3(0, 0.055f, 0), wrist + Vector3(0, 0.01f, 0)}, 0.054f, Glove, {lower, hand});  // cuff
  // A gloved hand, palm inwards, the thumb forward.
  m.Box(wrist + Vector3(0, -0.055f, 0.005f), {0.045f, 0.1f, 0.085f}, 0.018f, Glove, {hand});
  m.Box(wrist + Vector3(-0.012f * side, -0.025f, 0.045f), {0.025f, 0.05f, 0.03f}, 0.01f, Glove, {hand},
        Vector3(-15, 0, 0));
}

// Unlike Arm, this uses fixed positions, so a change to the rig's hip, knee or ankle joints has to
// be repeated here by hand.
void Leg(FigureModel& m, float side, const SoldierLook& look) {
  const bool left = side < 0;
  const B upper = left ? B::LeftUpperLeg : B::RightUpperLeg, lower = left ? B::LeftLowerLeg : B::RightLowerLeg;
  const B foot = left ? B::LeftFoot : B::RightFoot;
  const float x = 0.1f * side;
  m.Limb({{x, 0.95f, -0.005f}, {x, 0.47f, 0.005f}}, 0.083f, look.trousers, {B::Hips, upper, lower});
  m.Box({x + 0.06f * side, 0.7f, 0.01f}, {0.04f, 0.12f, 0.11f}, 0.015f, Shade(look.trousers, 0.85f), {upper});
  // The shin starts at 0.49 and the thigh ends at 0.47, an overlap that hides the seam at the
  // knee. The trousers end at 0.2, inside the wider boot shaft, which reaches up to 0.24.
  m.Limb({{x, 0.49f, 0.005f}, {x, 0.2f, 0}}, 0.066f, look.trousers, {upper, lower});
  if (look.kneePads) m.Box({x, 0.48f, 0.07f}, {0.1f, 0.1f, 0.04f}, 0.02f, Shade(look.vest, 0.9f), {lower});
  // Boots: the shaft round the ankle, the foot, a heavy sole.
  m.Limb({{x, 0.24f, 0}, {x, 0.05f, 0}}, 0.072f, Boot, {lower});
  m.Box({x, 0.055f, 0.055f}, {0.115f, 0.1f, 0.25f}, 0, Boot, {foot});
  // The underside is at 0.014 - 0.015 = -0.001, level with the ground at the root's origin.
  // Raising or thickening the sole shifts where the soldier seems to stand.
  m.Box({x, 0.014f, 0.05f}, {0.125f, 0.03f, 0.27f}, 0.01f, Sole, {foot});
}

// With covered set, the head, nose, brow, eyes and ears are left out and Hat must supply a head of
// its own. The neck is added either way, as it joins the head to the chest.
void Face(FigureModel& m, const SoldierLook& look, bool covered) {
  if (!covered) {
    m.Egg({0, 1.56f, 0.01f}, 0.22f, 0.092f, 0.96f, 1.1f, look.skin, {B::Head});
    m.Box({0, 1.658f, 0.1f}, {0.026f, 0.045f, 0.035f}, 0.01f, look.skin, {B::Head}, Vector3(-12, 0, 0));  // nose
    m.Box({0, 1.7f, 0.088f}, {0.13f, 0.022f, 0.03f}, 0.01f, Shade(look.skin, 0.9f), {B::Head});           // brow
    for (float x : {-0.035f, 0.035f})
      m.Box({x, 1.682f, 0.09f}, {0.02f, 0.012f, 0.01f}, 0.002f, Color(0.1f, 0.08f, 0.06f), {B::Head});
    for (float x : {-0.09f, 0.09f}) m.Box({x, 1.665f, -0.005f}, {0.022f, 0.045f, 0.035f}, 0, look.skin, {B::Head});
  }
  m.Limb({{0, 1.46f, -0.005f}, {0, 1.6f, 0}}, 0.055f, look.skin, {B::Chest, B::Neck, B::Head}, 0.04f);
}

// A dome from the rim up: helmets and knitted caps.
void Dome(FigureModel& m, float rim, float radius, float top, const Color& color, float flare) {
  // The heights are fractions of the dome's height, so for a rim at 1.69 and a top at 1.825 the
  // 0.45 step lies at 1.751. That step must stay above rim + 0.02, so a dome lower than about
  // 0.045 would fold back on itself. The flare widens only the lowest edge.
  m.Round({0, 0, -0.005f},
          {{0, rim},
           {radius + flare, rim},
           {radius, rim + 0.02f},
           {radius * 0.93f, rim + (top - rim) * 0.45f},
           {radius * 0.7f, rim + (top - rim) * 0.8f},
           {radius * 0.38f, top - 0.008f},
           {0, top}},
          1.0f, 1.1f, color, {B::Head});
}

// Two lenses at height y and distance z ahead, and a strap round the head at the same height.
// Callers choose y: about 1.74 rests them on the hat, 1.695 puts them over the eyes.
void Goggles(FigureModel& m, float y, float z) {
  for (float x : {-0.04f, 0.04f}) m.Box({x, y, z}, {0.06f, 0.04f, 0.03f}, 0.012f, Lens, {B::Head});
  m.Round({0, 0, -0.005f}, {{0, y - 0.012f}, {0.112f, y - 0.012f}, {0.112f, y + 0.012f}, {0, y + 0.012f}}, 1.0f, 1.05f,
          Webbing, {B::Head});
}

// Adds what the head wears. Only Helmet and Cap look at the goggles flag; the other kinds ignore
// it.
void Hat(FigureModel& m, const SoldierLook& look) {
  const Color knit = look.helmet;
  switch (look.headgear) {
    case Headgear::Helmet:
      Dome(m, 1.69f, 0.125f, 1.825f, look.helmet, 0.012f);
      for (float x : {-0.095f, 0.095f})
        m.Box({x, 1.635f, 0.02f}, {0.012f, 0.09f, 0.018f}, 0.004f, Webbing, {B::Head});  // chin straps
      if (look.goggles) Goggles(m, 1.74f, 0.115f);
      break;
    case Headgear::SnowHelmet:
      // Its white and its goggles are fixed, whatever the look's helmet colour and goggles flag
      // say.
      Dome(m, 1.69f, 0.128f, 1.83f, Color(0.88f, 0.9f, 0.92f), 0.012f);
      Goggles(m, 1.695f, 0.1f);
      m.Round({0, 0, 0.01f}, {{0, 1.5f}, {0.085f, 1.5f}, {0.09f, 1.58f}, {0, 1.6f}}, 1.15f, 1.05f,
              Color(0.35f, 0.37f, 0.4f), {B::Neck, B::Head});  // scarf
      break;
    case Headgear::Beret:
      m.Round({0, 0, 0}, {{0, 1.73f}, {0.1f, 1.73f}, {0.102f, 1.755f}, {0, 1.755f}}, 0.95f, 1.08f,
              Shade(look.helmet, 0.7f), {B::Head});
      // A ball squashed to about a third of its height, shifted and tipped to the right, so the
      // cloth hangs to that side and leaves the badge clear on the left.
      m.Ball({0.03f, 1.77f, -0.005f}, 0.115f, {1.05f, 0.32f, 1.0f}, look.helmet, {B::Head}, Vector3(0, 0, -12));
      m.Box({-0.06f, 1.755f, 0.07f}, {0.025f, 0.03f, 0.01f}, 0.004f, Color(0.8f, 0.7f, 0.3f), {B::Head});  // badge
      break;
    case Headgear::Cap:
      m.Round({0, 0, 0}, {{0, 1.715f}, {0.105f, 1.715f}, {0.1f, 1.8f}, {0.09f, 1.81f}, {0, 1.81f}}, 0.96f, 1.08f,
              look.helmet, {B::Head});
      m.Box({0, 1.725f, 0.125f}, {0.15f, 0.014f, 0.08f}, 0.005f, Shade(look.helmet, 0.8f), {B::Head},
            Vector3(12, 0, 0));  // peak
      if (look.goggles) Goggles(m, 1.755f, 0.105f);
      break;
    case Headgear::Balaclava:
      // Stands in for the head that Face leaves out. The eye slit is a strip of skin on its front,
      // and the eyes are centred on the strip's front surface, at 0.088 + 0.015 = 0.103, so they
      // show.
      m.Egg({0, 1.55f, 0.01f}, 0.24f, 0.1f, 0.96f, 1.08f, Color(0.09f, 0.09f, 0.1f), {B::Head});
      m.Box({0, 1.685f, 0.088f}, {0.11f, 0.032f, 0.03f}, 0.01f, look.skin, {B::Head});  // eye slit
      for (float x : {-0.033f, 0.033f})
        m.Box({x, 1.686f, 0.103f}, {0.02f, 0.012f, 0.006f}, 0.002f, Color(0.1f, 0.08f, 0.06f), {B::Head});
      m.Ball({0, 1.6f, 0.02f}, 0.075f, {1.05f, 0.85f, 1.1f}, Color(0.09f, 0.09f, 0.1f), {B::Head});
      break;
    case Headgear::HeadWrap: {
      const Color cloth(0.46f, 0.47f, 0.33f), stripe(0.3f, 0.28f, 0.2f);
      m.Ball({0, 1.73f, -0.01f}, 0.118f, {0.98f, 0.78f, 1.05f}, cloth, {B::Head});
      m.Round({0, 0, -0.005f}, {{0, 1.745f}, {0.118f, 1.745f}, {0.118f, 1.76f}, {0, 1.76f}}, 0.98f, 1.06f, stripe,
              {B::Head});
      // Its top, 1.61 + 0.083 * 0.75 = 1.672, stays just under the eyes at 1.682. The eyes remain
      // visible, which is why Face still draws the head for this headgear.
      m.Ball({0, 1.61f, 0.03f}, 0.083f, {1.2f, 0.75f, 1.08f}, cloth, {B::Head});  // over mouth and nose
      m.Box({0, 1.56f, -0.1f}, {0.11f, 0.2f, 0.03f}, 0.01f, cloth, {B::Head}, Vector3(-12, 0, 0));  // tail
      break;
    }
    case Headgear::WatchCap:
      Dome(m, 1.7f, 0.104f, 1.815f, knit, 0.0f);
      // Slightly wider than the cap, 0.11 against 0.104, and it begins 0.005 lower, so it hides
      // the dome's edge.
      m.Round({0, 0, -0.005f}, {{0, 1.695f}, {0.11f, 1.695f}, {0.11f, 1.73f}, {0, 1.73f}}, 1.0f, 1.1f,
              Shade(knit, 0.8f), {B::Head});  // turned-up fold
      break;
  }
}

// True only for headgear that brings its own head in Hat. Adding a kind here without one would
// leave the soldier with a bare neck.
bool CoversFace(Headgear h) { return h == Headgear::Balaclava; }

// Depends on nothing but the look and this file's constants, which is what allows soldiers with
// the same LookName to share the result.
std::shared_ptr<engine::Mesh> BuildBody(const SoldierLook& look) {
  FigureModel m;
  Torso(m, look);
  Vest(m, look);
  for (float side : {-1.0f, 1.0f}) {
    Arm(m, side, look);
    Leg(m, side, look);
  }
  Face(m, look, CoversFace(look.headgear));
  Hat(m, look);
  return m.Build();
}

}  // namespace

// The bones come first, since the skin is bound to them. The look is copied into the component so
// that Restyle has something to edit later; without that component Restyle does nothing.
void SoldierFigure::Build(GameObject& root, const SoldierLook& look) {
  FigureRig::Build(root);
  root.AddComponent<SoldierOutfit>()->Look = look;
  // The callback holds look by reference, so it may be used only while this call lasts.
  FigureRig::Skin(root, LookName(look), [&] { return BuildBody(look); });
}

GameObject* SoldierFigure::WeaponHold(GameObject& root, std::string name) {
  // The path follows the bone names, so renaming or reordering the spine's bones breaks it.
  // Callers must be ready for null from a root without these bones.
  engine::Transform* chest = root.transform()->Find("Hips/Spine/Chest");
  if (!chest) return nullptr;
  // Where the grip is before a chest that faces ahead; the hold turns with the chest.
  const Vector3 ahead(0.12f, 0.06f, 0.32f);
  // Undoes the chest's turn in advance, for both place and direction. Turned back by 26 degrees,
  // (0.12, 0.06, 0.32) becomes about (-0.03, 0.06, 0.34) in the chest's space; once the armed pose
  // turns the chest by 26, the hold is back at the intended spot and points ahead.
  const engine::Quaternion back = engine::Mathf::Euler(0, -SoldierAnimator::BladeDegrees, 0);
  GameObject* hold = WeaponModels::Child(*chest->gameObject(), std::move(name), back * ahead);
  hold->transform()->SetLocalRotation(back);
  return hold;
}

void SoldierFigure::Restyle(GameObject& root, const std::function<void(SoldierLook&)>& change) {
  auto* outfit = root.GetComponent<SoldierOutfit>();
  if (!outfit) return;
  // Edits the stored look in place, so changes add up over several calls and a field that the
  // callback leaves alone keeps its value. The name must be made after this, from the edited look.
  change(outfit->Look);
  const SoldierLook& look = outfit->Look;
  FigureRig::Skin(root, LookName(look), [&] { return BuildBody(look); });
}

}  // namespace content
