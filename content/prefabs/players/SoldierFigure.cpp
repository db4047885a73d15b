#include "content/prefabs/players/SoldierFigure.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "content/prefabs/weapons/WeaponModels.h"
#include "engine/anim/HumanBone.h"
#include "engine/core/Transform.h"
#include "engine/procedural/ModelBuilder.h"
#include "engine/render/MeshPrimitives.h"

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

// Soldiers of one look share their part meshes, named after the look's exact colours and gear.
std::string LookName(const SoldierLook& look) {
  std::string name = "Soldier";
  for (const Color& c : {look.uniform, look.trousers, look.vest, look.skin, look.helmet})
    for (float f : {c.r, c.g, c.b, c.a}) {
      char hex[10];
      std::snprintf(hex, sizeof hex, " %08x", std::bit_cast<std::uint32_t>(f));
      name += hex;
    }
  return name + (look.beret ? " beret" : "") + (look.backpack ? " backpack" : "") + (look.goggles ? " goggles" : "");
}

// The part on `bone` of the look named `look`.
void Show(GameObject& bone, const std::string& look, const std::function<std::shared_ptr<engine::Mesh>()>& build) {
  WeaponModels::Show(bone, look + "/" + bone.Name, build);
}

// A limb segment hanging down from its joint.
void Segment(GameObject& bone, const std::string& lookName, float length, float thickness, const Color& color) {
  Show(bone, lookName, [&] {
    ModelBuilder b;
    b.Add(*MeshPrimitives::Capsule(length, thickness / 2, 8), {0, -length / 2, 0}, color);
    return b.Build();
  });
}

void Arm(GameObject& chest, float side, const SoldierLook& look, const std::string& lookName) {
  const HumanBone upper = side < 0 ? HumanBone::LeftUpperArm : HumanBone::RightUpperArm;
  const HumanBone lower = side < 0 ? HumanBone::LeftLowerArm : HumanBone::RightLowerArm;
  const HumanBone hand = side < 0 ? HumanBone::LeftHand : HumanBone::RightHand;
  GameObject* u = Bone(chest, upper, {0.23f * side, 0.2f, 0});
  Segment(*u, lookName, 0.3f, 0.11f, look.uniform);
  GameObject* l = Bone(*u, lower, {0, -0.29f, 0});
  Segment(*l, lookName, 0.27f, 0.1f, look.uniform);
  GameObject* h = Bone(*l, hand, {0, -0.27f, 0});
  Segment(*h, lookName, 0.1f, 0.09f, look.skin);
}

void Leg(GameObject& hips, float side, const SoldierLook& look, const std::string& lookName) {
  const HumanBone upper = side < 0 ? HumanBone::LeftUpperLeg : HumanBone::RightUpperLeg;
  const HumanBone lower = side < 0 ? HumanBone::LeftLowerLeg : HumanBone::RightLowerLeg;
  const HumanBone foot = side < 0 ? HumanBone::LeftFoot : HumanBone::RightFoot;
  GameObject* u = Bone(hips, upper, {0.1f * side, -0.05f, 0});
  Segment(*u, lookName, 0.44f, 0.15f, look.trousers);
  GameObject* l = Bone(*u, lower, {0, -0.43f, 0});
  Segment(*l, lookName, 0.42f, 0.13f, look.trousers);
  GameObject* f = Bone(*l, foot, {0, -0.42f, 0});
  Show(*f, lookName, [] {
    ModelBuilder boot;
    boot.Add(*MeshPrimitives::Box({0.11f, 0.08f, 0.24f}), {0, -0.01f, 0.05f}, Color(0.12f, 0.1f, 0.08f));
    return boot.Build();
  });
}

void Torso(GameObject& hips, GameObject& spine, GameObject& chest, const SoldierLook& look,
           const std::string& lookName) {
  Show(hips, lookName, [&] {
    ModelBuilder pelvis;
    pelvis.Add(*MeshPrimitives::Box({0.32f, 0.2f, 0.2f}), {0, 0.0f, 0}, look.trousers);
    return pelvis.Build();
  });
  Show(spine, lookName, [&] {
    ModelBuilder waist;
    waist.Add(*MeshPrimitives::Box({0.32f, 0.22f, 0.2f}), {0, 0.1f, 0}, look.uniform);
    waist.Add(*MeshPrimitives::Box({0.34f, 0.05f, 0.22f}), {0, 0.0f, 0}, Color(0.1f, 0.09f, 0.07f));
    return waist.Build();
  });
  Show(chest, lookName, [&] {
    ModelBuilder torso;
    torso.Add(*MeshPrimitives::Box({0.42f, 0.3f, 0.24f}), {0, 0.12f, 0}, look.uniform);
    torso.Add(*MeshPrimitives::Box({0.4f, 0.26f, 0.28f}), {0, 0.1f, 0.01f}, look.vest);
    if (look.backpack) torso.Add(*MeshPrimitives::Box({0.3f, 0.32f, 0.14f}), {0, 0.1f, -0.2f}, look.trousers);
    return torso.Build();
  });
}

void Head(GameObject& head, const SoldierLook& look, const std::string& lookName) {
  Show(head, lookName, [&] {
    ModelBuilder b;
    b.Add(*MeshPrimitives::Box({0.17f, 0.21f, 0.19f}), {0, 0.11f, 0}, look.skin);
    if (look.beret) {
      b.Add(*MeshPrimitives::Cylinder(0.05f, 0.11f), {0.02f, 0.23f, -0.01f}, look.helmet,
            engine::Mathf::Euler(0, 0, 8));
    } else {
      b.Add(*MeshPrimitives::Sphere(0.125f, 12), {0, 0.2f, 0}, look.helmet, engine::Quaternion(1, 0, 0, 0),
            Vector3(1, 0.7f, 1.05f));
    }
    if (look.goggles)
      b.Add(*MeshPrimitives::Box({0.19f, 0.05f, 0.04f}), {0, 0.15f, 0.1f}, Color(0.1f, 0.2f, 0.25f));
    return b.Build();
  });
}

}  // namespace

void SoldierFigure::Build(GameObject& root, const SoldierLook& look) {
  GameObject* hips = Bone(root, HumanBone::Hips, {0, 0.95f, 0});
  GameObject* spine = Bone(*hips, HumanBone::Spine, {0, 0.08f, 0});
  GameObject* chest = Bone(*spine, HumanBone::Chest, {0, 0.2f, 0});
  GameObject* neck = Bone(*chest, HumanBone::Neck, {0, 0.27f, 0});
  GameObject* head = Bone(*neck, HumanBone::Head, {0, 0.06f, 0});
  const std::string lookName = LookName(look);
  Torso(*hips, *spine, *chest, look, lookName);
  Head(*head, look, lookName);
  for (float side : {-1.0f, 1.0f}) {
    Arm(*chest, side, look, lookName);
    Leg(*hips, side, look, lookName);
  }
}

}  // namespace content
