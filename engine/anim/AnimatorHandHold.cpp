/*
 * Moves an IK weight between 0 and 1 and hands it, with the target's pose, to the animator.
 */
#include "engine/anim/AnimatorHandHold.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"

namespace engine {

void AnimatorHandHold::Apply(Animator& animator, const Transform* target, bool hold, float deltaTime,
                             const Vector3& offset) {
  if (!target) {
    Release(animator);
    return;
  }
  const float goal = hold ? 1.0f : 0.0f;
  // With a 0.15 s fade and a 0.03 s frame the weight moves by 0.2; a zero fade skips the division
  // and jumps.
  _weight = _fade > 0 ? Mathf::MoveTowards(_weight, goal, deltaTime / _fade) : goal;
  animator.SetIKPositionWeight(_hand, _weight);
  animator.SetIKRotationWeight(_hand, _weight);
  // The weights are sent before this return, so a finished fade-out still delivers its 0.
  if (_weight <= 0) return;
  animator.SetIKPosition(_hand, target->TransformPoint(offset));
  animator.SetIKRotation(_hand, target->Rotation());
}

void AnimatorHandHold::Release(Animator& animator) {
  _weight = 0;
  animator.SetIKPositionWeight(_hand, 0);
  animator.SetIKRotationWeight(_hand, 0);
}

}  // namespace engine
