/*
 * Turns a bone into its name through a table indexed by the enum's value, so both must keep the
 * same order.
 */
#include "engine/anim/HumanBone.h"

namespace engine {

const char* HumanBoneName(HumanBone bone) {
  static const char* const names[HumanBoneCount] = {
      "Hips",         "Spine",    "Chest",         "Neck",          "Head",      "LeftUpperArm",
      "LeftLowerArm", "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand", "LeftUpperLeg",
      "LeftLowerLeg", "LeftFoot", "RightUpperLeg", "RightLowerLeg", "RightFoot",
  };
  const int i = static_cast<int>(bone);
  // An out-of-range value gives an empty string, never null.
  return i >= 0 && i < HumanBoneCount ? names[i] : "";
}

}  // namespace engine
