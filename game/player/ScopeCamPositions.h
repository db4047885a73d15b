#pragma once
// Where the camera and the weapon go while aiming with one weapon (by its catalogue number).
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Warden {

struct ScopeCamPositions {
  /// The camera container moves to this transform's local position while aiming.
  engine::Ref<engine::Transform> CameraScopePos;
  /// The weapon uses the first-person scope view.
  bool isFPS = false;
  /// The weapon's pose in the first-person view.
  engine::Ref<engine::Transform> FPSScopePos;
};

}  // namespace Warden
