#pragma once
// The camera while the player aims: moves to the weapon's scope position and field of view,
// turns at half the rate, and keeps clear of walls from the scope position.
#include "engine/core/Math.h"
#include "game/player/CameraOnFootState.h"

namespace Warden {

class CameraPlayerState;

class CameraPlayerAimingState : public CameraOnFootState {
 public:
  /// Degrees of yaw per unit of look input per second.
  static constexpr float YawFactor = 5;
  /// Id of the two sequences that move the view to the scope.
  static constexpr const char* StartMovementSequence = "aimS";
  /// Seconds the move to the scope takes.
  static constexpr float StartMovementTime = 0.1f;

  /// `standing`: the player state, whose rest position serves when the weapon has no scope position.
  CameraPlayerAimingState(TPSCamera& camera, const CameraPlayerState& standing)
      : CameraOnFootState(camera, YawFactor), _standing(standing) {}

  /// Starts the moves of the container and the field of view to the weapon's scope.
  void OnEnter() override;
  /// Stops those moves where they are.
  void OnExit() override;

 protected:
  /// The local position of the current weapon's scope camera position.
  engine::Vector3 RestContainerLocalPos() const override;

 private:
  const CameraPlayerState& _standing;
};

}  // namespace Warden
