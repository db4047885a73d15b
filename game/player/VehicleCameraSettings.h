#pragma once
// Tunables of the camera while the player drives (angles in degrees).
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"

namespace Warden {

struct VehicleCameraSettings {
  /// Field of view while driving.
  float fieldOfView = 60;
  /// Distance of the camera behind the pivot, units.
  float distanceToVehicle = 8;
  /// Pitch the camera returns to when the look input rests.
  float normalVehiclePitch = 15;
  /// Pitch limits (min, max) while steering the camera.
  engine::Vector2 vehiclePitchMinMax{-15, 45};
  /// Seconds without look input before the camera recentres.
  float minTouchTime = 1.5f;
  /// What pulls the camera in.
  engine::LayerMask wallLayers{1u};

  /// Brings each value into its range (distance and time at least 0, the pitch range within
  /// −90..90 with its minimum below its maximum, the resting pitch inside it), logging an error
  /// that names every field it changed.
  void Validate();
};

}  // namespace Warden
