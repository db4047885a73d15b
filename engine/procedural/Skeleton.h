#pragma once
// Bones for skinned models: built with the model in its rest pose, they give each vertex its
// bone weights and turn a pose (a rotation per bone) into the palette the vertex shader bends by,
// so a body bends at its joints instead of being a set of separate boxes.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/procedural/Geometry.h"
#include "engine/render/VertexSkin.h"

namespace engine {

/// One bone: a segment from its head (the joint it turns about) to its tail, in model space in
/// the rest pose, under its parent (−1 for a root).
struct Bone {
  std::string Name;
  int Parent = -1;
  Vector3 Head{0};
  Vector3 Tail{0};
};

class Skeleton {
 public:
  /// Adds a bone and returns its index; a parent that is not an earlier bone, or a skeleton
  /// already holding VertexSkin::MaxBones, logs an error and returns −1.
  int AddBone(std::string name, int parent, const Vector3& head, const Vector3& tail);
  /// The index of the bone called `name`, or −1.
  int Find(std::string_view name) const;
  const std::vector<Bone>& Bones() const { return _bones; }

  /// Weights for each vertex of `geometry` (in its order, so they fit the mesh it becomes): each
  /// vertex follows its nearest bone, and bones whose distance is within `blend` world units of
  /// the nearest share it, so skin stretches smoothly over a joint (0: rigid parts). At most four
  /// bones per vertex, weights adding up to 1.
  std::vector<VertexSkin> Bind(const Geometry& geometry, float blend = 0.08f) const;
  /// As Bind, choosing only among `bones` (indices): a part that belongs to one limb never
  /// follows another that happens to pass close by (a hand by the hip). Indices that name no bone
  /// are skipped; none left gives every vertex to bone 0.
  std::vector<VertexSkin> Bind(const Geometry& geometry, float blend, std::span<const int> bones) const;
  /// The palette for a pose: bone i turned by `rotations[i]` about its head, relative to its
  /// parent (missing entries and the identity keep the rest pose). One matrix per bone.
  std::vector<Matrix4> Palette(const std::vector<Quaternion>& rotations) const;

 private:
  std::vector<Bone> _bones;
};

}  // namespace engine
