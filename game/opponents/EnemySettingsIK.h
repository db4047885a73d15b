#pragma once
// The spine correction that turns a shooting soldier's chest toward its aim point.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Warden {

class EnemySettingsIK {
 public:
  /// Bone turned toward the aim point.
  engine::Ref<engine::Transform> Spine;
  /// Extra local rotation after the turn, Euler degrees.
  engine::Vector3 SpineRotation{0};
};

}  // namespace Warden
