#include "content/prefabs/players/SoldierFigure.h"

#include "content/prefabs/weapons/WeaponModels.h"
#include "engine/anim/HumanBone.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/ModelBuilder.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::HumanBone;
using engine::MeshPrimitives;
using engine::ModelBuilder;
using engine::Vector3;

GameObject* Bone(GameObject& parent, HumanBone bone, const Vector3& localPosition) {
  return WeaponModels::Child(parent, engine::HumanBoneName(bone), localPosition);
}

// A limb segment hanging down from its joint.
void Segment(GameObject& bone, float length, float thickness, const Color& color) {
  ModelBuilder b;
  b.Add(*MeshPrimitives::Capsule(length, thickness / 2, 8), {0, -length / 2, 0}, color);
  WeaponModels::Show(bone, b.Build());
}

void Arm(GameObject& chest, float side, const SoldierLook& look) {
  const HumanBone upper = side < 0 ? HumanBone::LeftUpperArm : HumanBone::RightUpperArm;
  const HumanBone lower = side < 0 ? HumanBone::LeftLowerArm : HumanBone::RightLowerArm;
  const HumanBone hand = side < 0 ? HumanBone::LeftHand : HumanBone::RightHand;
  GameObject* u = Bone(chest, upper, {0.23f * side, 0.2f, 0});
  Segment(*u, 0.3f, 0.11f, look.uniform);
  GameObject* l = Bone(*u, lower, {0, -0.29f, 0});
  Segment(*l, 0.27f, 0.1f, look.uniform);
  GameObject* h = Bone(*l, hand, {0, -0.27f, 0});
  Segment(*h, 0.1f, 0.09f, look.skin);
}

void Leg(GameObject& hips, float side, const SoldierLook& look) {
  const HumanBone upper = side < 0 ? HumanBone::LeftUpperLeg : HumanBone::RightUpperLeg;
  const HumanBone lower = side < 0 ? HumanBone::LeftLowerLeg : HumanBone::RightLowerLeg;
  const HumanBone foot = side < 0 ? HumanBone::LeftFoot : HumanBone::RightFoot;
  GameObject* u = Bone(hips, upper, {0.1f * side, -0.05f, 0});
  Segment(*u, 0.44f, 0.15f, look.trousers);
  GameObject* l = Bone(*u, lower, {0, -0.43f, 0});
  Segment(*l, 0.42f, 0.13f, look.trousers);
  GameObject* f = Bone(*l, foot, {0, -0.42f, 0});
  ModelBuilder boot;
  boot.Add(*MeshPrimitives::Box({0.11f, 0.08f, 0.24f}), {0, -0.01f, 0.05f}, Color(0.12f, 0.1f, 0.08f));
  WeaponModels::Show(*f, boot.Build());
}

void Torso(GameObject& hips, GameObject& spine, GameObject& chest, const SoldierLook& look) {
  ModelBuilder pelvis;
  pelvis.Add(*MeshPrimitives::Box({0.32f, 0.2f, 0.2f}), {0, 0.0f, 0}, look.trousers);
  WeaponModels::Show(hips, pelvis.Build());
  ModelBuilder waist;
  waist.Add(*MeshPrimitives::Box({0.32f, 0.22f, 0.2f}), {0, 0.1f, 0}, look.uniform);
  waist.Add(*MeshPrimitives::Box({0.34f, 0.05f, 0.22f}), {0, 0.0f, 0}, Color(0.1f, 0.09f, 0.07f));
  WeaponModels::Show(spine, waist.Build());
  ModelBuilder torso;
  torso.Add(*MeshPrimitives::Box({0.42f, 0.3f, 0.24f}), {0, 0.12f, 0}, look.uniform);
  torso.Add(*MeshPrimitives::Box({0.4f, 0.26f, 0.28f}), {0, 0.1f, 0.01f}, look.vest);
  if (look.backpack) torso.Add(*MeshPrimitives::Box({0.3f, 0.32f, 0.14f}), {0, 0.1f, -0.2f}, look.trousers);
  WeaponModels::Show(chest, torso.Build());
}

void Head(GameObject& head, const SoldierLook& look) {
  ModelBuilder b;
  b.Add(*MeshPrimitives::Box({0.17f, 0.21f, 0.19f}), {0, 0.11f, 0}, look.skin);
  if (look.beret) {
    b.Add(*MeshPrimitives::Cylinder(0.05f, 0.11f), {0.02f, 0.23f, -0.01f}, look.helmet, engine::Mathf::Euler(0, 0, 8));
  } else {
    b.Add(*MeshPrimitives::Sphere(0.125f, 12), {0, 0.2f, 0}, look.helmet, engine::Quaternion(1, 0, 0, 0),
          Vector3(1, 0.7f, 1.05f));
  }
  if (look.goggles) b.Add(*MeshPrimitives::Box({0.19f, 0.05f, 0.04f}), {0, 0.15f, 0.1f}, Color(0.1f, 0.2f, 0.25f));
  WeaponModels::Show(head, b.Build());
}

}  // namespace

void SoldierFigure::Build(GameObject& root, const SoldierLook& look) {
  GameObject* hips = Bone(root, HumanBone::Hips, {0, 0.95f, 0});
  GameObject* spine = Bone(*hips, HumanBone::Spine, {0, 0.08f, 0});
  GameObject* chest = Bone(*spine, HumanBone::Chest, {0, 0.2f, 0});
  GameObject* neck = Bone(*chest, HumanBone::Neck, {0, 0.27f, 0});
  GameObject* head = Bone(*neck, HumanBone::Head, {0, 0.06f, 0});
  Torso(*hips, *spine, *chest, look);
  Head(*head, look);
  for (float side : {-1.0f, 1.0f}) {
    Arm(*chest, side, look);
    Leg(*hips, side, look);
  }
}

}  // namespace content
