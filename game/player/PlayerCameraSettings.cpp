/*
 * Clamps the on-foot camera's field of view and pitch limits.
 */
#include "game/player/PlayerCameraSettings.h"

#include "game/player/CameraSettingsRange.h"

namespace Warden {

void PlayerCameraSettings::Validate() {
  constexpr auto record = "PlayerCameraSettings";
  ClampCameraSetting(record, "normalFieldOfView", normalFieldOfView, 1, 179);
  ClampCameraSetting(record, "standMaxAngle", standMaxAngle, -90, 90);
  // The maximum is clamped first because it bounds the minimum: with a maximum of 20, a minimum of
  // 35 becomes 20.
  ClampCameraSetting(record, "standMinAngle", standMinAngle, -90, standMaxAngle);
  ClampCameraSetting(record, "crouchMaxAngle", crouchMaxAngle, -90, 90);
  ClampCameraSetting(record, "crouchMinAngle", crouchMinAngle, -90, crouchMaxAngle);
}

}  // namespace Warden
