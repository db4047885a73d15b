/*
 * Stores bone rotations with a flag for each bone written, and combines whole poses. Unwritten
 * rotations stay at the identity, so both blends can read them without a special case.
 */
#include "engine/anim/AnimatorPose.h"

namespace engine {

void AnimatorPose::SetRotation(HumanBone bone, const Quaternion& rotation) {
  _rotations[Index(bone)] = rotation;
  _written.set(Index(bone));
}

void AnimatorPose::SetHipsOffset(const Vector3& offset) {
  _hipsOffset = offset;
  _hipsOffsetWritten = true;
}

AnimatorPose AnimatorPose::Mix(const AnimatorPose& from, const AnimatorPose& to, float weight) {
  AnimatorPose out;
  for (int i = 0; i < HumanBoneCount; ++i) {
    if (!from._written[i] && !to._written[i]) continue;
    // A bone turned 40 degrees in one pose and unwritten in the other comes out at 30 degrees for
    // a weight of 0.25.
    out._rotations[i] = Mathf::Slerp(from._rotations[i], to._rotations[i], weight);
    out._written.set(i);
  }
  if (from._hipsOffsetWritten || to._hipsOffsetWritten)
    out.SetHipsOffset(Mathf::Lerp(from._hipsOffset, to._hipsOffset, weight));
  return out;
}

void AnimatorPose::BlendToward(const AnimatorPose& other, float weight, const std::bitset<HumanBoneCount>& mask) {
  for (int i = 0; i < HumanBoneCount; ++i) {
    // Unlike in Mix, a bone the other pose leaves unwritten keeps its rotation here instead of
    // fading to rest.
    if (!other._written[i] || !mask[i]) continue;
    _rotations[i] = Mathf::Slerp(_rotations[i], other._rotations[i], weight);
    _written.set(i);
  }
  // The offset has no mask bit of its own and follows the one for Hips.
  if (other._hipsOffsetWritten && mask[Index(HumanBone::Hips)]) {
    _hipsOffset = Mathf::Lerp(_hipsOffset, other._hipsOffset, weight);
    _hipsOffsetWritten = true;
  }
}

}  // namespace engine
