#pragma once
// The camera behind the player on foot: follows, turns, pulls in at walls, eases the field of
// view back to normal.
#include "engine/core/Math.h"
#include "game/player/CameraOnFootState.h"

namespace Warden {

class CameraPlayerState : public CameraOnFootState {
 public:
  /// Degrees of yaw per unit of look input per second.
  static constexpr float YawFactor = 10;

  /// `containerLocalPos`: the container's local position at creation, where it rests.
  CameraPlayerState(TPSCamera& camera, const engine::Vector3& containerLocalPos)
      : CameraOnFootState(camera, YawFactor), cachedContainerLocalPos(containerLocalPos) {}

  /// The container's resting local position (behind and beside the player).
  engine::Vector3 cachedContainerLocalPos;

  /// Levels the rig (keeps only its yaw), then takes the pivot's rotation as the target.
  void OnEnter() override;
  /// The shared on-foot steps, then the field of view eases to normal.
  void OnUpdate() override;

 protected:
  engine::Vector3 RestContainerLocalPos() const override { return cachedContainerLocalPos; }
};

}  // namespace Warden
