// Identity, life cycle and movement of the player; the combat half is PlayerBehaviourCombat.cpp.
#include "game/player/PlayerBehaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/Events.h"
#include "game/input/InputController.h"
#include "game/player/Layers.h"
#include "game/player/PlayerWeapon.h"

namespace Warden {

using Corvid::Events;

// Order matters here: the components come first because the later steps use them, and the standing
// height and centre are stored before Subscribe(), so no crouch request can change them before
// Stand() has values to restore.
void PlayerBehaviour::Awake() {
  instance = this;
  _characterController = GetComponent<engine::CharacterController>();
  _animator = GetComponent<engine::Animator>();
  if (_animator) _animator->ApplyRootMotion = movementSettings.ApplyRootMotion;
  CheckLayer();
  RegisterAnimationHooks();
  ResizeWeaponSlots();
  SelectStartingWeapon();
  if (_characterController) {
    _characterControllerInitialHeight = _characterController->Height();
    _characterControllerInitialCenter = _characterController->Centre();
  }
  Subscribe();
}

void PlayerBehaviour::OnDestroy() {
  Unsubscribe();
  // Only the current instance clears the pointer; if another player has already taken it over in
  // Awake(), that one stays registered.
  if (instance == this) instance.Reset();
}

void PlayerBehaviour::CheckLayer() const {
  if (engine::LayerMask::LayerToName(gameObject()->Layer) != Layers::Player)
    engine::Log::Error("PlayerBehaviour", "Player has to be layered as Player.");
}

void PlayerBehaviour::RegisterAnimationHooks() {
  if (!_animator) return;
  // Pairs each animation event name with the method it calls. The names must match those the
  // animations raise, or the method is not called.
  const std::pair<const char*, void (PlayerBehaviour::*)()> hooks[] = {
      {"StartJumping", &PlayerBehaviour::StartJumping},
      {"FinishedJumping", &PlayerBehaviour::FinishedJumping},
      {"LandSound", &PlayerBehaviour::LandSound},
      {"StartChangingWeapon", &PlayerBehaviour::StartChangingWeapon},
      {"UnequipEvent", &PlayerBehaviour::UnequipEvent},
      {"FinishChangingWeapon", &PlayerBehaviour::FinishChangingWeapon},
      {"FinishedReloading", &PlayerBehaviour::FinishedReloading},
      {"GrenadeStartFlying", &PlayerBehaviour::GrenadeStartFlying},
      {"GrenadeThrown", &PlayerBehaviour::GrenadeThrown},
  };
  for (auto [name, hook] : hooks) _animator->RegisterHook(name, [this, hook] { (this->*hook)(); }, this);
}

void PlayerBehaviour::Subscribe() {
  subscriptions.Add(Events::JumpRequested, this, &PlayerBehaviour::OnJumpRequested);
  subscriptions.Add(Events::CrouchRequested, this, &PlayerBehaviour::OnCrouchRequested);
  subscriptions.Add(Events::PlayerGetInVehicle, this, &PlayerBehaviour::OnPlayerGetInVehicle);
  subscriptions.Add(Events::PlayerGetOutVehicle, this, &PlayerBehaviour::OnPlayerGetOutVehicle);
  subscriptions.Add(Events::FireRequested, this, &PlayerBehaviour::OnFireRequested);
  subscriptions.Add(Events::ReloadRequested, this, &PlayerBehaviour::OnReloadRequested);
  subscriptions.Add(Events::AimActivateRequested, this, &PlayerBehaviour::OnAimActivateRequested);
  subscriptions.Add(Events::SwapWeaponRequested, this, &PlayerBehaviour::OnSwapWeaponRequested);
  subscriptions.Add(Events::DropWeaponRequested, this, &PlayerBehaviour::OnDropWeaponRequested);
  subscriptions.Add(Events::GrenadeStartThrowRequest, this, &PlayerBehaviour::OnGrenadeStartThrowRequest);
  subscriptions.Add(Events::GrenadeFinishThrowRequest, this, &PlayerBehaviour::OnGrenadeFinishThrowRequest);
}

void PlayerBehaviour::Unsubscribe() { subscriptions.Clear(); }

// Later steps use what earlier ones have just set: RunDecision() needs the blended _forward,
// Gravity() needs IsGrounded, and PlanarMovement() needs IsGrounded, IsRunning and both blend
// values. The fire point is updated even when the player cannot move.
void PlayerBehaviour::Update() {
  if (CanMove()) {
    GroundTest();
    WalkBlend();
    RunDecision();
    Gravity();
    PlanarMovement();
  }
  UpdateFirePoint();
}

void PlayerBehaviour::GroundTest() {
  if (!_characterController) return;
  auto& world = gameObject()->GetScene()->GetService<engine::PhysicsWorld>();
  const engine::Vector3 up = transform()->Up();
  // The sphere starts one unit above the feet. For a height of 2 its centre travels 1.2 units and
  // ends 0.2 below the transform's position, with the radius reaching further, so small steps and
  // slopes still count as ground.
  IsGrounded = world
                   .SphereCast(transform()->Position() + up, _characterController->Radius(), -up,
                               0.6f * _characterController->Height())
                   .has_value();
  if (!_animator) return;
  _animator->SetBool(animationsParameters.groundedBool, IsGrounded);
  _animator->SetBool(animationsParameters.jumpBool, IsJumping);
}

void PlayerBehaviour::WalkBlend() {
  // The blend follows the input at a fixed rate, so a key press ramps the values up over several
  // frames, and the body keeps moving briefly after the input returns to zero.
  const float step = _movementLerpSpeed * GetTime().DeltaTime();
  _forward = engine::Mathf::MoveTowards(_forward, InputController::VerticalMovement(), step);
  _strafe = engine::Mathf::MoveTowards(_strafe, InputController::HorizontalMovement(), step);
  if (!_animator) return;
  _animator->SetFloat(animationsParameters.verticalMovementFloat, _forward);
  _animator->SetFloat(animationsParameters.horizontalMovementFloat, _strafe);
}

void PlayerBehaviour::RunDecision() {
  // An armed player must be moving forward, with a blend above 0.3, while an unarmed one may run
  // in any direction. The blend lags behind the input, so an armed run starts slightly after the
  // stick is pushed.
  IsRunning = InputController::IsRun() && (IsUnarmedMode || _forward > 0.3f) && !IsReloading &&
              !IsThrowingGrenade && !IsFire && !IsJumping && !IsCrouching && !IsAiming;
  if (_animator) _animator->SetBool(animationsParameters.runBool, IsRunning);
}

void PlayerBehaviour::Gravity() {
  const float dt = GetTime().DeltaTime();
  if (IsGrounded) {
    _resetGravity = false;
    _gravity = _baseGravity;
  } else {
    // _gravity is a downward speed. The flag makes the first airborne frame start from
    // _resetGravityValue, and later frames only add to it; resetting it every frame would stop the
    // fall from speeding up.
    if (!_resetGravity) {
      _resetGravity = true;
      _gravity = _resetGravityValue;
    }
    _gravity += _gravityModifier * dt;
  }
  // During the jump phase the upward speed replaces the fall speed instead of being added to it,
  // though _gravity keeps growing while the player is airborne.
  const float speed = _jumpingTriggered ? movementSettings.JumpSpeed : -_gravity;
  if (_characterController) _characterController->Move(engine::Vector3(0, speed * dt, 0));
}

void PlayerBehaviour::PlanarMovement() {
  engine::Vector3 d(_strafe, 0, _forward);
  // Only the direction of the blend counts: (0, 0, 0.2) becomes (0, 0, 1), and a full diagonal
  // becomes about 0.71 on each axis, so it is no faster than a straight walk. The length check
  // avoids dividing by zero at rest.
  if (glm::length(d) > 0) d = glm::normalize(d);
  const PlayerMovementSettings& m = movementSettings;
  if (!IsGrounded) {
    d *= m.AirSpeed;
  } else if (m.ApplyRootMotion) {
    // The animation itself moves the body on the ground, so adding a speed here would move it
    // twice. The airborne case is tested first and keeps AirSpeed even with root motion.
    d = engine::Vector3(0);
  } else if (IsCrouching) {
    d.x *= m.CrouchStrafeSpeed;
    d.z *= m.CrouchForwardSpeed;
  } else {
    d.z *= IsRunning ? m.SprintSpeed : m.ForwardSpeed;
    d.x *= m.StrafeSpeed;
  }
  if (_characterController)
    _characterController->Move(transform()->TransformDirection(d) * GetTime().DeltaTime());
}

void PlayerBehaviour::OnAfterAnimation() {
  if (CanMove()) SpineIK();
}

void PlayerBehaviour::SpineIK() {
  const bool use = !IsRunning && !IsReloading && !IsThrowingGrenade && !IsUnarmedMode;
  if (_animator) _animator->SetBool(animationsParameters.aimingBool, use);
  engine::Transform* spine = IkSettings.Spine.Get();
  engine::Transform* lookAt = IkSettings.LookAt.Get();
  // The aim eases in and out, so the body does not snap between the clip's lean and the aim
  // when a run, a reload or a throw starts or ends.
  _spineAim = engine::Mathf::MoveTowards(_spineAim, use ? 1.0f : 0.0f, GetTime().DeltaTime() / SpineAimFadeSeconds);
  if (_spineAim <= 0 || !spine || !lookAt) return;
  // The clip's rotation is kept before LookAt() overwrites it, so that the final blend has both
  // ends: at a _spineAim of 0.25 the spine turns a quarter of the way from the clip to the aim.
  const engine::Quaternion animated = spine->Rotation();
  spine->LookAt(lookAt->Position());
  const PlayerWeapon* weapon = CurrentWeaponBehaviour();
  spine->Rotate(IsAiming && weapon ? weapon->ScopeSettings.PlayerSpineRotation : IkSettings.SpineRotation,
                engine::Space::Self);
  if (_spineAim < 1) spine->SetRotation(engine::Mathf::Slerp(animated, spine->Rotation(), _spineAim));
}

void PlayerBehaviour::OnAnimatorIK(int layerIndex) {
  // Once a frame: the holds fade by the frame's time.
  if (!_animator || layerIndex != 0) return;
  const PlayerWeapon* weapon = CurrentWeaponBehaviour();
  // Targets persist, so a hand that may not hold the weapon is let go explicitly (a dead body's too).
  const bool armed = CanMove() && weapon && !IsThrowingGrenade && !IsUnarmedMode && !IsSwapingWeapon &&
                     !(IsAiming && weapon->ScopeSettings.IsFPS);
  const float dt = GetTime().DeltaTime();
  // The right hand keeps the grip while the left one lets go to reload.
  _rightHandHold.Apply(*_animator, weapon ? weapon->transform() : nullptr, armed, dt, IkSettings.RightHandGrip);
  _leftHandHold.Apply(*_animator, weapon ? weapon->LeftHandIk.Get() : nullptr, armed && !IsReloading, dt);
}

// The first match wins, so the cases run from driving or firing down to standing still. Reloading
// counts only at rest: it gives 3 when still, while walking upright gives 5 with or without it.
float PlayerBehaviour::Noise() const {
  if (IsDrivingVehicle || IsFire) return 30;
  if (_jumpingTriggered) return 7;
  if (_forward == 0 && _strafe == 0) return IsReloading ? 3 : 0;
  return IsCrouching ? 3 : 5;
}

// Both the stored input and the blend are cleared. With the input left set, WalkBlend() would
// build the movement up again; with the blend left set, the body would glide to a stop.
void PlayerBehaviour::StopPlayerMovement() {
  InputController::SetVerticalMovement(0);
  InputController::SetHorizontalMovement(0);
  _forward = 0;
  _strafe = 0;
}

void PlayerBehaviour::OnJumpRequested() {
  if (!CanMove()) return;
  // A crouching player only stands up; leaving the ground takes a second request.
  if (IsCrouching) {
    Stand();
    return;
  }
  LeaveAimingIfAiming();
  Jump();
}

void PlayerBehaviour::Jump() {
  // The flag blocks a second jump during the first moments, when the ground test may still reach
  // the floor.
  if (_jumpingTriggered || !IsGrounded) return;
  sounds.PlaySound(sounds.JumpSound);
  _jumpingTriggered = true;
  StartRoutine(JumpPhase());
}

engine::Routine PlayerBehaviour::JumpPhase() {
  co_await engine::Seconds{movementSettings.JumpTime};
  _jumpingTriggered = false;
}

void PlayerBehaviour::OnCrouchRequested() {
  if (!CanMove()) return;
  if (IsCrouching)
    Stand();
  else
    Crouch();
}

void PlayerBehaviour::Crouch() {
  IsCrouching = true;
  if (_animator) _animator->SetBool(animationsParameters.crouchBool, true);
  if (_characterController) {
    _characterController->SetCentre(crouchSettings.CharacterCenterCrouching);
    _characterController->SetHeight(crouchSettings.CharacterHeightCrouching);
  }
  Events::PlayerCrouch.Call();
}

void PlayerBehaviour::Stand() {
  IsCrouching = false;
  if (_animator) _animator->SetBool(animationsParameters.crouchBool, false);
  if (_characterController) {
    // Restores the values stored in Awake(), so repeated crouching cannot make the body's size
    // drift.
    _characterController->SetCentre(_characterControllerInitialCenter);
    _characterController->SetHeight(_characterControllerInitialHeight);
  }
  Events::PlayerStand.Call();
}

void PlayerBehaviour::OnPlayerGetInVehicle() {
  if (_animator) _animator->SetBool(animationsParameters.vehicleBool, true);
  LeaveAimingIfAiming();
  if (PlayerWeapon* weapon = CurrentWeaponBehaviour()) weapon->gameObject()->SetActive(false);
  if (_characterController) _characterController->SetDetectCollisions(false);
}

void PlayerBehaviour::OnPlayerGetOutVehicle() {
  if (_animator) _animator->SetBool(animationsParameters.vehicleBool, false);
  if (PlayerWeapon* weapon = CurrentWeaponBehaviour()) weapon->gameObject()->SetActive(true);
  // Two physics steps, so the vehicle has moved away before the body collides again.
  DelayAction(2 * GetTime().FixedDeltaTime(), [this] {
    if (_characterController) _characterController->SetDetectCollisions(true);
  });
}

// IsJumping follows the animation events and drives jumpBool and the run test, while
// _jumpingTriggered follows JumpTime and drives the upward push and the noise. The two can start
// and end at different moments.
void PlayerBehaviour::StartJumping() { IsJumping = true; }
void PlayerBehaviour::FinishedJumping() { IsJumping = false; }
void PlayerBehaviour::LandSound() { sounds.PlaySound(sounds.LandSound); }

}  // namespace Warden
