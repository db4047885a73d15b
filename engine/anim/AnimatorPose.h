#pragma once
// Bone rotations a state's pose function writes, relative to each bone's rest pose.
#include <array>
#include <bitset>

#include "engine/anim/HumanBone.h"
#include "engine/core/Math.h"

namespace engine {

class AnimatorPose {
 public:
  /// Writes no bone; every rotation is the identity.
  AnimatorPose() { _rotations.fill(Quaternion(1, 0, 0, 0)); }

  /// Turns `bone` by `rotation` from its rest pose (local space).
  void SetRotation(HumanBone bone, const Quaternion& rotation);
  /// As SetRotation, from Euler degrees.
  void SetEuler(HumanBone bone, const Vector3& degrees) { SetRotation(bone, Mathf::Euler(degrees)); }
  /// Moves the hips from their rest position (local space, m).
  void SetHipsOffset(const Vector3& offset);

  /// The rotation from rest written for `bone` (identity if none).
  Quaternion Rotation(HumanBone bone) const { return _rotations[Index(bone)]; }
  /// The hips offset written (zero if none).
  Vector3 HipsOffset() const { return _hipsOffset; }
  /// Whether this pose sets `bone`.
  bool Writes(HumanBone bone) const { return _written[Index(bone)]; }
  /// Whether this pose moves the hips.
  bool WritesHipsOffset() const { return _hipsOffsetWritten; }

  /// A cross-fade from `from` to `to` by `weight` (0..1); a bone only one side writes fades from or
  /// to its rest pose.
  static AnimatorPose Mix(const AnimatorPose& from, const AnimatorPose& to, float weight);
  /// This pose moved toward `other` by `weight` (0..1) on the bones `other` writes and `mask` allows.
  void BlendToward(const AnimatorPose& other, float weight, const std::bitset<HumanBoneCount>& mask);

 private:
  static int Index(HumanBone bone) { return static_cast<int>(bone); }
  std::array<Quaternion, HumanBoneCount> _rotations;
  std::bitset<HumanBoneCount> _written;
  Vector3 _hipsOffset{0};
  bool _hipsOffsetWritten = false;
};

}  // namespace engine
