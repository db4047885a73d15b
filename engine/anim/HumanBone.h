#pragma once
// The small bone set of a figure, found as child transforms by these names.

namespace engine {

enum class HumanBone {
  Hips,
  Spine,
  Chest,
  Neck,
  Head,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
};

/// Number of bones in the set.
inline constexpr int HumanBoneCount = 17;

/// The child name a bone is found by ("Hips", "LeftUpperArm" …).
const char* HumanBoneName(HumanBone bone);

}  // namespace engine
