/*
 * Runs one camera state at a time: Awake builds the states, player events swap them through
 * ChangeState, and LateUpdate updates the current one. Crouching and shots work beside the states,
 * with tweens on the pivot's position and on the camera's own rotation, while a shot's kick is
 * handed to the on-foot state that is current.
 */
#include "game/player/TPSCamera.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Events.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerWeapon.h"

namespace Warden {

using Corvid::Events;
using engine::Vector3;

void TPSCamera::Awake() {
  playerCameraSettings.Validate();
  vehicleCameraSettings.Validate();
  subscriptions.Add(Events::PlayerAimActivated, this, &TPSCamera::OnPlayerAimActivated);
  subscriptions.Add(Events::PlayerAimDeactivated, this, &TPSCamera::OnPlayerAimDeactivated);
  subscriptions.Add(Events::PlayerGetInVehicle, this, &TPSCamera::OnPlayerGetInVehicle);
  subscriptions.Add(Events::PlayerGetOutVehicle, this, &TPSCamera::OnPlayerGetOutVehicle);
  subscriptions.Add(Events::PlayerDied, this, &TPSCamera::OnPlayerDied);
  subscriptions.Add(Events::PlayerRevived, this, &TPSCamera::OnPlayerRevived);
  subscriptions.Add(Events::PlayerCrouch, this, &TPSCamera::OnPlayerCrouch);
  subscriptions.Add(Events::PlayerStand, this, &TPSCamera::OnPlayerStand);
  subscriptions.Add(Events::PlayerFire, this, &TPSCamera::OnPlayerFire);
  // The handlers above are already subscribed, so they must cope with a rig that was never built:
  // ChangeState ignores the null states and the others test what they use.
  if (!pivot || !cameraContainer || !cameraTransform) {
    engine::Log::Error("TPSCamera", "pivot, cameraContainer and cameraTransform must be set; the camera stays still.");
    return;
  }
  _camera = cameraTransform->gameObject()->GetComponent<engine::Camera>();
  // Taken before any crouch moves the pivot; standing up returns to this value.
  cachedPivotLocalPos = pivot->LocalPosition();
  playerState = std::make_unique<CameraPlayerState>(*this, cameraContainer->LocalPosition());
  playerAimingState = std::make_unique<CameraPlayerAimingState>(*this, *playerState);
  vehicleState = std::make_unique<CameraVehicleState>(*this);
  noMovementState = std::make_unique<NoMovementState>(*this);
  ChangeState(playerState.get());
}

void TPSCamera::OnDestroy() { subscriptions.Clear(); }

void TPSCamera::LateUpdate() {
  if (_currentState) _currentState->OnUpdate();
}

void TPSCamera::ChangeState(CameraState* state) {
  // Only the revive handler leaves the no-movement state.
  if (!state || (_currentState && _currentState == noMovementState.get())) return;
  // Entering the current state again is not filtered out: it exits and enters once more.
  // _currentState is set before OnEnter, so the state already sees itself as current.
  if (_currentState) _currentState->OnExit();
  _currentState = state;
  _currentState->OnEnter();
}

engine::Transform* TPSCamera::Target() const {
  if (target) return target.Get();
  const PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  return player ? player->transform() : nullptr;
}

PlayerWeapon* TPSCamera::CurrentWeapon() const {
  const PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  return player ? player->CurrentWeaponBehaviour() : nullptr;
}

engine::Tween TPSCamera::TweenLocalPosition(engine::Transform& moved, const Vector3& end, float duration) {
  engine::Transform* t = &moved;
  return Tweens()
      .To([t] { return t->LocalPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, end, duration)
      .SetTarget(t);
}

engine::Tween TPSCamera::TweenLocalRotation(engine::Transform& turned, const engine::Quaternion& end, float duration) {
  engine::Transform* t = &turned;
  return Tweens()
      .To([t] { return t->LocalRotation(); }, [t](engine::Quaternion q) { t->SetLocalRotation(q); }, end, duration)
      .SetTarget(t);
}

engine::Tween TPSCamera::TweenFieldOfView(float end, float duration) {
  engine::Camera* camera = _camera.Get();
  return Tweens()
      .To([camera] { return camera->FieldOfView; }, [camera](float f) { camera->FieldOfView = f; }, end, duration)
      .SetTarget(camera);
}

void TPSCamera::OnPlayerAimActivated() { ChangeState(playerAimingState.get()); }
void TPSCamera::OnPlayerAimDeactivated() { ChangeState(playerState.get()); }
void TPSCamera::OnPlayerGetInVehicle() { ChangeState(vehicleState.get()); }
void TPSCamera::OnPlayerGetOutVehicle() { ChangeState(playerState.get()); }
void TPSCamera::OnPlayerDied() { ChangeState(noMovementState.get()); }

void TPSCamera::OnPlayerRevived() {
  if (!_currentState || _currentState != noMovementState.get()) return;
  // Assigned directly because ChangeState refuses to leave the no-movement state; that state's
  // OnExit is therefore not called here.
  _currentState = playerState.get();
  _currentState->OnEnter();
}

// The offset is added to the cached standing position, not the current one, so repeated crouches
// or one begun during a rise end at the same height.
void TPSCamera::OnPlayerCrouch() { MovePivot(cachedPivotLocalPos + playerCameraSettings.crouchPivotPositionOffset); }
void TPSCamera::OnPlayerStand() { MovePivot(cachedPivotLocalPos); }

void TPSCamera::MovePivot(const Vector3& localPosition) {
  if (!pivot) return;
  // A drop and a rise can overlap within CrouchTime; the older one is killed so that two tweens do
  // not move the pivot at once.
  KillSequence(CrouchSequenceID);
  Sequence(TweenLocalPosition(*pivot, localPosition, CrouchTime).SetEase(engine::Ease::InSine)).SetId(CrouchSequenceID);
}

void TPSCamera::OnPlayerFire() {
  const PlayerWeapon* weapon = CurrentWeapon();
  // A current state exists only if Awake found the whole rig, which is why FireShake uses
  // cameraTransform without a test.
  if (!weapon || !_currentState) return;
  FireShake(*weapon);
  FireKick(*weapon);
}

void TPSCamera::FireShake(const PlayerWeapon& weapon) {
  // A shake still running is not restarted; rapid fire only adds kicks.
  if (ContainsSequence(FireShakeSequenceID)) return;
  // Half the shot interval out and half back: at 0.14 s that is 0.07 s each way, so the roll is
  // due back at zero when the next shot can come.
  const float half = weapon.ShootFrequency * 0.5f;
  const float roll = engine::Random::Range(0, 100) > 50 ? weapon.CameraShakeForce : -weapon.CameraShakeForce;
  Sequence(TweenLocalRotation(*cameraTransform, engine::Mathf::Euler(0, 0, roll), half).SetEase(engine::Ease::OutSine),
           TweenLocalRotation(*cameraTransform, engine::Mathf::Identity(), half).SetEase(engine::Ease::InSine))
      .SetId(FireShakeSequenceID);
}

void TPSCamera::FireKick(const PlayerWeapon& weapon) {
  const float pitchKick = engine::Random::Range(weapon.MinDeviationAlongY, weapon.MaxDeviationAlongY);
  const float yawKick = engine::Random::Range(-weapon.DeviationAlongX, weapon.DeviationAlongX);
  // Only the two on-foot states take the kick; in a vehicle or without movement a shot can still
  // roll the camera but leaves the look alone.
  if (_currentState == playerState.get())
    playerState->Kick(yawKick, pitchKick);
  else if (_currentState == playerAimingState.get())
    playerAimingState->Kick(yawKick, pitchKick);
}

}  // namespace Warden
