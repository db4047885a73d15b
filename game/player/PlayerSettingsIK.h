#pragma once
// The spine's aim: what it looks at and how it is bent.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Warden {

struct PlayerSettingsIK {
  /// What the spine looks at (and the aim point when the aim ray finds nothing).
  engine::Ref<engine::Transform> LookAt;
  /// The spine bone.
  engine::Ref<engine::Transform> Spine;
  /// Euler degrees added to the spine after the look-at when not aiming.
  engine::Vector3 SpineRotation{0, 0, 0};
  /// Where the right wrist sits on the weapon, in the weapon's space (its origin is the top of
  /// the grip): the hand lies along the grip's right side.
  engine::Vector3 RightHandGrip{0.04f, 0.015f, -0.01f};
};

}  // namespace Warden
