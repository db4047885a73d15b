#pragma once
// What the camera's player and aiming states share: follow the player, turn with the look input,
// turn the body to the view, and keep clear of walls behind the player.
#include "engine/core/Math.h"
#include "game/player/CameraState.h"

namespace Warden {

class CameraOnFootState : public CameraState {
 public:
  /// Radius of the sphere cast that keeps the camera clear of walls, units.
  static constexpr float WallCastRadius = 0.1f;

  /// The pitch (x, wrapped into −180..180) and yaw the pivot turns towards, degrees.
  engine::Vector3 pivotCurrentLocalRotation{0};

  /// Takes the pivot's current rotation as the target.
  void OnEnter() override;
  /// Follow, yaw, pitch, body and wall steps, in that order.
  void OnUpdate() override;
  /// A shot's kick: the yaw step with `yawKick`, the pitch step with `pitchKick` (the view rises
  /// by it, within the limits), then the body turns to the view.
  void Kick(float yawKick, float pitchKick);

 protected:
  /// `yawFactor` scales the yaw input (degrees per unit per second).
  CameraOnFootState(TPSCamera& camera, float yawFactor) : CameraState(camera), _yawFactor(yawFactor) {}
  /// Where the container rests (local position); its |z| is the wall cast's length.
  virtual engine::Vector3 RestContainerLocalPos() const = 0;

 private:
  void Follow();
  /// Turns by `input` × the yaw factor × the frame time.
  void Yaw(float input);
  /// Turns the rig by `degrees` about its up axis.
  void TurnBy(float degrees);
  void Pitch(float input);
  void TurnBody();
  void KeepClearOfWalls();

  float _yawFactor;
};

}  // namespace Warden
