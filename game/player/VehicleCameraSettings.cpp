/*
 * Forces the driving camera's tunables into range in place, in an order that lets later bounds
 * rest on values already corrected.
 */
#include "game/player/VehicleCameraSettings.h"

#include <limits>

#include "game/player/CameraSettingsRange.h"

namespace Warden {

void VehicleCameraSettings::Validate() {
  constexpr auto record = "VehicleCameraSettings";
  constexpr float unbounded = std::numeric_limits<float>::max();
  ClampCameraSetting(record, "distanceToVehicle", distanceToVehicle, 0, unbounded);
  ClampCameraSetting(record, "minTouchTime", minTouchTime, 0, unbounded);
  // The maximum pitch goes first because it bounds the minimum: limits of (50, 45) become (45,
  // 45), and a resting pitch of 15 then moves to 45.
  ClampCameraSetting(record, "vehiclePitchMinMax.y", vehiclePitchMinMax.y, -90, 90);
  ClampCameraSetting(record, "vehiclePitchMinMax.x", vehiclePitchMinMax.x, -90, vehiclePitchMinMax.y);
  ClampCameraSetting(record, "normalVehiclePitch", normalVehiclePitch, vehiclePitchMinMax.x, vehiclePitchMinMax.y);
}

}  // namespace Warden
