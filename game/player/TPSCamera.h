#pragma once
// The over-the-shoulder camera of a mission: a small state machine on a rig of four transforms
// (this object → pivot → cameraContainer → cameraTransform). It follows `target`, turns with the
// look input and turns the player's body to the view, pulls in at walls, zooms to the weapon's
// scope while aiming, drops while crouching, shakes and kicks on every shot, and follows a
// vehicle from behind while the player drives. Player events switch its state.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/Base.h"
#include "game/core/Subscriptions.h"
#include "game/player/CameraPlayerAimingState.h"
#include "game/player/CameraPlayerState.h"
#include "game/player/CameraVehicleState.h"
#include "game/player/NoMovementState.h"
#include "game/player/PlayerCameraSettings.h"
#include "game/player/VehicleCameraSettings.h"

namespace engine {
class Camera;
}

namespace Warden {

class PlayerWeapon;

class TPSCamera : public Corvid::Base {
 public:
  /// Id of the pivot's crouch drop and rise.
  static constexpr const char* CrouchSequenceID = "crouch";
  /// Id of the camera's roll on a shot.
  static constexpr const char* FireShakeSequenceID = "fireSh";
  /// Seconds the crouch drop and rise take.
  static constexpr float CrouchTime = 0.6f;

  // The rig below this object, and the transform followed; set in the scene before creation.
  /// Pitch of the look; its local position drops while crouching.
  engine::Ref<engine::Transform> pivot;
  /// Offset of the camera behind the pivot; pulled in by walls, moved to the scope while aiming.
  engine::Ref<engine::Transform> cameraContainer;
  /// The camera; its local roll is the fire shake.
  engine::Ref<engine::Transform> cameraTransform;
  /// The player's transform; left unset, the camera follows the scene's player.
  engine::Ref<engine::Transform> target;

  /// Tunables on foot; checked at creation.
  PlayerCameraSettings playerCameraSettings;
  /// Tunables while driving; checked at creation.
  VehicleCameraSettings vehicleCameraSettings;

  /// The pivot's local position at creation.
  engine::Vector3 cachedPivotLocalPos{0};
  // The states, made at creation.
  std::unique_ptr<CameraPlayerState> playerState;
  std::unique_ptr<CameraPlayerAimingState> playerAimingState;
  std::unique_ptr<CameraVehicleState> vehicleState;
  std::unique_ptr<NoMovementState> noMovementState;

  /// The state running now (null before creation).
  CameraState* CurrentState() const { return _currentState; }
  /// Exits the current state and enters `state`; refused while the no-movement state is current.
  void ChangeState(CameraState* state);

  /// The camera component on cameraTransform (null if it has none).
  engine::Camera* GetCamera() const { return _camera.Get(); }
  /// `target`, else the transform of the scene's player (made after the camera), else null.
  engine::Transform* Target() const;
  /// The player's weapon in the hands, or null.
  PlayerWeapon* CurrentWeapon() const;
  /// A tween of `moved`'s local position to `end` over `duration` seconds.
  engine::Tween TweenLocalPosition(engine::Transform& moved, const engine::Vector3& end, float duration);
  /// A tween of the camera's field of view to `end` degrees over `duration` seconds.
  engine::Tween TweenFieldOfView(float end, float duration);

  /// Checks the settings, subscribes, builds the states and enters the player state.
  void Awake() override;
  /// Runs the current state, after all movement.
  void LateUpdate() override;
  /// Removes the subscriptions.
  void OnDestroy() override;

 private:
  void OnPlayerAimActivated();
  void OnPlayerAimDeactivated();
  void OnPlayerGetInVehicle();
  void OnPlayerGetOutVehicle();
  void OnPlayerDied();
  void OnPlayerRevived();
  void OnPlayerCrouch();
  void OnPlayerStand();
  void OnPlayerFire();
  void MovePivot(const engine::Vector3& localPosition);
  void FireShake(const PlayerWeapon& weapon);
  void FireKick(const PlayerWeapon& weapon);
  engine::Tween TweenLocalRotation(engine::Transform& turned, const engine::Quaternion& end, float duration);

  engine::Ref<engine::Camera> _camera;
  CameraState* _currentState = nullptr;
  /// What this behaviour added to the game's events; goes with it.
  Corvid::Subscriptions subscriptions;
};

}  // namespace Warden
