#pragma once
// One state of the third-person camera's state machine.

namespace Warden {

class TPSCamera;

class CameraState {
 public:
  /// A state of `camera`, which owns it.
  explicit CameraState(TPSCamera& camera) : tpsCamera(camera) {}
  virtual ~CameraState() = default;
  CameraState(const CameraState&) = delete;
  CameraState& operator=(const CameraState&) = delete;

  /// The state becomes current.
  virtual void OnEnter() {}
  /// The state stops being current.
  virtual void OnExit() {}
  /// Once per frame while current, after all movement.
  virtual void OnUpdate() {}

 protected:
  /// The camera this state moves.
  TPSCamera& tpsCamera;
};

}  // namespace Warden
