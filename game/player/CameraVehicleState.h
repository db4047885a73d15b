#pragma once
// The camera while the player drives: rides on the vehicle, turns with the look input, swings
// back behind the vehicle after a while without input, and keeps clear of walls.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/player/CameraState.h"

namespace Warden {

class CameraVehicleState : public CameraState {
 public:
  /// Radius of the sphere cast that keeps the camera clear of walls, units.
  static constexpr float WallCastRadius = 0.1f;

  using CameraState::CameraState;

  /// The vehicle being followed.
  engine::Ref<engine::Transform> vehicle;
  /// The pivot rotation steered towards, degrees (x wrapped into −180..180).
  engine::Vector3 currentPivotRotation{0};
  /// The pivot's local position before the drive, restored on leaving.
  engine::Vector3 cachedPivotLocalPos{0};
  /// Seconds since the last look input.
  float nonTouchTime = 0;

  /// Moves the rig onto the vehicle without the view jumping.
  void OnEnter() override;
  /// Puts the pivot back where it was before the drive.
  void OnExit() override;
  /// Touch timer, ride, look or recentre, wall and field-of-view steps, in that order.
  void OnUpdate() override;

 private:
  void Ride();
  void Look(float dt);
  void KeepClearOfWalls(float dt);
};

}  // namespace Warden
