#pragma once
// Tunables of the camera while the player is on foot (angles in degrees).
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"

namespace Warden {

struct PlayerCameraSettings {
  /// What pulls the camera in.
  engine::LayerMask wallLayers{1u};
  /// Field of view outside aiming.
  float normalFieldOfView = 60;
  /// Lowest pitch standing (negative looks up).
  float standMinAngle = -30;
  /// Highest pitch standing.
  float standMaxAngle = 70;
  /// Lowest pitch crouching.
  float crouchMinAngle = -30;
  /// Highest pitch crouching.
  float crouchMaxAngle = 55;
  /// Pivot offset while crouching, units.
  engine::Vector3 crouchPivotPositionOffset{0, -0.4f, 0};

  /// Brings each value into its range (field of view 1..179, maxima −90..90, minima −90..maximum),
  /// logging an error that names every field it changed.
  void Validate();
};

}  // namespace Warden
