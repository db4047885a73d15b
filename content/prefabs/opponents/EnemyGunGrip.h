#pragma once
// Both of an enemy soldier's hands on its gun while it lives, through the animator's IK: the
// clip only brings the arms near, the grip points on the gun put the hands on it.
#include "engine/anim/AnimatorHandHold.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Warden {
class EnemyBehaviour;
}

namespace content {

class EnemyGunGrip : public engine::Behaviour {
 public:
  /// Where the right wrist sits (at the grip) and where the left one does (under the fore-end).
  engine::Ref<engine::Transform> RightHandTarget;
  engine::Ref<engine::Transform> LeftHandTarget;

  void OnAnimatorIK(int layerIndex) override;

 private:
  engine::AnimatorHandHold _right{engine::AvatarIKGoal::RightHand};
  engine::AnimatorHandHold _left{engine::AvatarIKGoal::LeftHand};
};

}  // namespace content
