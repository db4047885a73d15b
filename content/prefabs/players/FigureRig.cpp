/*
 * Derives everything about the human rig from one table of bones, so the objects that move and the
 * skeleton the mesh is bound to cannot drift apart. Joint adds up the table's offsets,
 * BuildSkeleton uses it for the rest pose, and Build makes the matching object tree. Skin finds
 * that tree again by bone name, so Build has to run on a root first.
 */
#include "content/prefabs/players/FigureRig.h"

#include "content/prefabs/weapons/WeaponModels.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/procedural/SkinnedBones.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

using engine::HumanBone;
using engine::Vector3;

struct RigBone {
  HumanBone bone;
  int parent;      // index in this table, −1 for the hips
  Vector3 offset;  // from the parent's joint
  Vector3 tail;    // the segment's end, from the joint
};

// Table order is HumanBone order.
constexpr float Hips = 0.95f;
// Each parent stands above its children, and Build and Skin rely on it: they look up the parent in
// the entries already filled.
const RigBone Table[engine::HumanBoneCount] = {
    {HumanBone::Hips, -1, {0, Hips, 0}, {0, 0.08f, 0}},
    {HumanBone::Spine, 0, {0, 0.08f, 0}, {0, 0.2f, 0}},
    {HumanBone::Chest, 1, {0, 0.2f, 0}, {0, 0.27f, 0}},
    {HumanBone::Neck, 2, {0, 0.27f, 0}, {0, 0.06f, 0}},
    {HumanBone::Head, 3, {0, 0.06f, 0}, {0, 0.2f, 0}},
    {HumanBone::LeftUpperArm, 2, {-0.22f, 0.2f, 0}, {0, -0.31f, 0}},
    {HumanBone::LeftLowerArm, 5, {0, -0.31f, 0}, {0, -0.28f, 0}},
    {HumanBone::LeftHand, 6, {0, -0.28f, 0}, {0, -0.09f, 0}},
    {HumanBone::RightUpperArm, 2, {0.22f, 0.2f, 0}, {0, -0.31f, 0}},
    {HumanBone::RightLowerArm, 8, {0, -0.31f, 0}, {0, -0.28f, 0}},
    {HumanBone::RightHand, 9, {0, -0.28f, 0}, {0, -0.09f, 0}},
    {HumanBone::LeftUpperLeg, 0, {-0.1f, -0.05f, 0}, {0, -0.43f, 0}},
    {HumanBone::LeftLowerLeg, 11, {0, -0.43f, 0}, {0, -0.42f, 0}},
    {HumanBone::LeftFoot, 12, {0, -0.42f, 0}, {0, -0.02f, 0.14f}},
    {HumanBone::RightUpperLeg, 0, {0.1f, -0.05f, 0}, {0, -0.43f, 0}},
    {HumanBone::RightLowerLeg, 14, {0, -0.43f, 0}, {0, -0.42f, 0}},
    {HumanBone::RightFoot, 15, {0, -0.42f, 0}, {0, -0.02f, 0.14f}},
};

engine::Skeleton BuildSkeleton() {
  engine::Skeleton s;
  for (int i = 0; i < engine::HumanBoneCount; ++i) {
    // The table is relative to the parent, but the skeleton takes both ends of a bone in root
    // space.
    const Vector3 joint = FigureRig::Joint(HumanBone(i));
    s.AddBone(engine::HumanBoneName(HumanBone(i)), Table[i].parent, joint, joint + Table[i].tail);
  }
  return s;
}

}  // namespace

Vector3 FigureRig::Joint(HumanBone bone) {
  Vector3 at{0};
  // Walks up to the hips, adding offsets. For the right foot, rows 16, 15, 14 and 0 give a height
  // of 0.95 - 0.05 - 0.43 - 0.42 = 0.05, with x at 0.1.
  for (int i = static_cast<int>(bone); i >= 0; i = Table[i].parent) at += Table[i].offset;
  return at;
}

FigureRig::Bones FigureRig::Build(engine::GameObject& root) {
  Bones bones{};
  for (int i = 0; i < engine::HumanBoneCount; ++i) {
    engine::GameObject& parent = Table[i].parent < 0 ? root : *bones[Table[i].parent]->gameObject();
    bones[i] = WeaponModels::Child(parent, engine::HumanBoneName(HumanBone(i)), Table[i].offset)->transform();
  }
  return bones;
}

const engine::Skeleton& FigureRig::Skeleton() {
  // Built on the first call and shared by every figure afterwards.
  static const engine::Skeleton skeleton = BuildSkeleton();
  return skeleton;
}

// The name is the mesh's key in the library, so figures that pass the same name share a mesh; a
// different body needs a different name.
void FigureRig::Skin(engine::GameObject& root, const std::string& name,
                     const std::function<std::shared_ptr<engine::Mesh>()>& build) {
  engine::Transform* hips = root.transform()->Find("Hips");
  // Without hips directly under the root there is nothing to carry the body, and the figure is
  // left as it was.
  if (!hips) return;
  engine::GameObject& body = *hips->gameObject();
  // The mesh is modelled about the feet; the renderer sits on the hips, so that hiding the hips
  // hides the body and its bounds follow a body that falls.
  const auto mesh = root.GetEngine().GetService<engine::MeshLibrary>().Get("Body/" + name, build);
  // A body shown earlier keeps its renderer and only swaps the mesh, so dressing a figure again
  // does not stack a second one.
  auto* renderer = body.GetComponent<engine::MeshRenderer>();
  if (renderer) {
    renderer->MeshData = mesh;
  } else {
    WeaponModels::Show(body, mesh);
    renderer = body.GetComponent<engine::MeshRenderer>();
  }
  std::vector<engine::Transform*> bones;
  for (int i = 0; i < engine::HumanBoneCount; ++i) {
    engine::Transform* parent = Table[i].parent < 0 ? root.transform() : bones[std::size_t(Table[i].parent)];
    // A bone that is not found leaves a null, as do those below it, so later bones keep their
    // HumanBone index.
    bones.push_back(parent ? parent->Find(engine::HumanBoneName(HumanBone(i))) : nullptr);
  }
  auto* skin = body.GetComponent<engine::SkinnedBones>();
  if (!skin) skin = body.AddComponent<engine::SkinnedBones>();
  // Runs on reused components too, since the new mesh and the bones have to be tied together
  // again.
  skin->Bind(*renderer, bones);
}

}  // namespace content
