#pragma once
// The limbs inverse kinematics can pull toward a target.

namespace engine {

enum class AvatarIKGoal { LeftHand, RightHand };

}  // namespace engine
