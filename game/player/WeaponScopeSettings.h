#pragma once
// Scope and aiming data of one weapon.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Warden {

struct WeaponScopeSettings {
  /// The weapon can scope.
  bool IsAimingAvailable = true;
  /// Camera field of view while aiming, degrees.
  float FieldOfView = 50;
  /// Spine Euler offset while aiming, degrees.
  engine::Vector3 PlayerSpineRotation{0, 0, 0};
  /// Where the camera container moves while aiming (its local position); taken at enable.
  engine::Ref<engine::Transform> CameraPosition;
  /// Aiming switches to a first-person view of the weapon.
  bool IsFPS = true;
  /// Local Euler kick of the weapon per shot in the scope view, degrees.
  engine::Vector3 WeaponRotationShooting{-3, 0, 0};
  /// First-person hands shown during the scope view.
  engine::Ref<engine::GameObject> Hands;
  /// Parent of the weapon during the scope view; taken at enable.
  engine::Ref<engine::Transform> WeaponParent;
  /// Local pose of the weapon during the scope view; taken at enable.
  engine::Ref<engine::Transform> WeaponLocalPositionRotation;
};

}  // namespace Warden
