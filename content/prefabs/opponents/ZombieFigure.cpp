#include "content/prefabs/opponents/ZombieFigure.h"

#include <functional>
#include <memory>
#include <string>

#include "content/prefabs/weapons/WeaponModels.h"
#include "engine/anim/HumanBone.h"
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

const Color Skin(0.47f, 0.55f, 0.43f);
const Color Shirt(0.42f, 0.36f, 0.3f);
const Color Trousers(0.22f, 0.24f, 0.3f);
const Color Wound(0.45f, 0.05f, 0.05f);

GameObject* Bone(GameObject& parent, HumanBone bone, const Vector3& at) {
  return WeaponModels::Child(parent, engine::HumanBoneName(bone), at);
}

// Every zombie looks the same, so each bone's part is built once and shared.
void Show(GameObject& bone, const std::function<std::shared_ptr<engine::Mesh>()>& build) {
  WeaponModels::Show(bone, "Zombie/" + bone.Name, build);
}

void Limb(GameObject& bone, float length, float thickness, const Color& color) {
  Show(bone, [&] {
    ModelBuilder b;
    b.Add(*MeshPrimitives::Capsule(length, thickness / 2, 8), {0, -length / 2, 0}, color);
    return b.Build();
  });
}

void Chain(GameObject& from, HumanBone a, HumanBone b, HumanBone c, const Vector3& at, float l1, float l2,
           const Color& upper, const Color& lower) {
  GameObject* u = Bone(from, a, at);
  Limb(*u, l1, 0.12f, upper);
  GameObject* l = Bone(*u, b, {0, -l1, 0});
  Limb(*l, l2, 0.1f, lower);
  GameObject* end = Bone(*l, c, {0, -l2, 0});
  Limb(*end, 0.1f, 0.09f, Skin);
}

}  // namespace

void ZombieFigure::Build(GameObject& root) {
  GameObject* hips = Bone(root, HumanBone::Hips, {0, 0.93f, 0});
  GameObject* spine = Bone(*hips, HumanBone::Spine, {0, 0.08f, 0});
  GameObject* chest = Bone(*spine, HumanBone::Chest, {0, 0.2f, 0});
  GameObject* neck = Bone(*chest, HumanBone::Neck, {0, 0.27f, 0});
  GameObject* head = Bone(*neck, HumanBone::Head, {0, 0.06f, 0});
  Show(*chest, [] {
    ModelBuilder torso;
    torso.Add(*MeshPrimitives::Box({0.4f, 0.3f, 0.22f}), {0, 0.12f, 0}, Shirt);
    torso.Add(*MeshPrimitives::Box({0.12f, 0.1f, 0.02f}), {0.08f, 0.1f, 0.115f}, Wound);
    // The shirt hangs torn: a bare patch of skin and strips of uneven length round the hem.
    torso.Add(*MeshPrimitives::Box({0.1f, 0.12f, 0.02f}), {-0.11f, 0.05f, 0.112f}, Skin);
    const float strips[][2] = {{-0.15f, 0.14f}, {-0.06f, 0.09f}, {0.03f, 0.17f}, {0.13f, 0.11f}};
    for (const auto& [x, length] : strips)
      for (float z : {0.1f, -0.1f})
        torso.Add(*MeshPrimitives::Box({0.07f, length, 0.025f}), {x, -0.03f - length / 2, z}, Shirt);
    return torso.Build();
  });
  Show(*spine, [] {
    ModelBuilder waist;
    waist.Add(*MeshPrimitives::Box({0.32f, 0.22f, 0.2f}), {0, 0.1f, 0}, Shirt);
    return waist.Build();
  });
  Show(*head, [] {
    ModelBuilder face;
    face.Add(*MeshPrimitives::Box({0.17f, 0.22f, 0.19f}), {0, 0.11f, 0}, Skin);
    face.Add(*MeshPrimitives::Box({0.12f, 0.03f, 0.02f}), {0, 0.15f, 0.1f}, Color(0.9f, 0.85f, 0.3f));
    face.Add(*MeshPrimitives::Box({0.08f, 0.03f, 0.02f}), {0, 0.05f, 0.1f}, Wound);
    return face.Build();
  });
  for (float side : {-1.0f, 1.0f}) {
    const bool left = side < 0;
    Chain(*chest, left ? HumanBone::LeftUpperArm : HumanBone::RightUpperArm,
          left ? HumanBone::LeftLowerArm : HumanBone::RightLowerArm, left ? HumanBone::LeftHand : HumanBone::RightHand,
          {0.23f * side, 0.2f, 0}, 0.3f, 0.28f, Shirt, Skin);
    Chain(*hips, left ? HumanBone::LeftUpperLeg : HumanBone::RightUpperLeg,
          left ? HumanBone::LeftLowerLeg : HumanBone::RightLowerLeg, left ? HumanBone::LeftFoot : HumanBone::RightFoot,
          {0.1f * side, -0.05f, 0}, 0.44f, 0.42f, Trousers, left ? Skin : Trousers);  // one trouser leg torn off
  }
}

}  // namespace content
