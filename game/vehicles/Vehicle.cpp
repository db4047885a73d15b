/*
 * Keeps a vehicle's engine sound, brakes and player flag in step, and tells opponents when the
 * body strikes them. PlayerGetIn and PlayerGetOut set the flag, which the pitch routine polls each
 * frame. Pausing or finishing the game stops the sound but leaves the flag, so that a resume can
 * tell whether to play it again.
 */
#include "game/vehicles/Vehicle.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Events.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/ZombieBehaviour.h"
#include "game/vehicles/WheelDrive.h"

namespace Warden {

using Corvid::Events;

void Vehicle::Awake() {
  _rigidbody = GetComponent<engine::Rigidbody>();
  _wheelDrive = GetComponent<WheelDrive>();
}

void Vehicle::OnEnable() {
  _subscriptions.Add(Events::GamePaused, this, &Vehicle::OnGameStopped);
  _subscriptions.Add(Events::GameFinished, this, &Vehicle::OnGameStopped);
  _subscriptions.Add(Events::GameResumed, this, &Vehicle::OnGameResumed);
}

void Vehicle::OnDisable() { _subscriptions.Clear(); }

void Vehicle::PlayerGetIn() {
  // Set before the routine is started, because EnginePitch tests the flag first and could
  // otherwise end at once.
  _isPlayerIn = true;
  if (engine::AudioSource* sound = idleSound.Get()) sound->Play();
  if (WheelDrive* drive = _wheelDrive.Get()) drive->DeactivateBrake();
  // Out and in again within one frame must not leave two routines writing the pitch.
  StopRoutine(_pitchRoutine);
  _pitchRoutine = StartRoutine(EnginePitch());
}

void Vehicle::PlayerGetOut() {
  _isPlayerIn = false;
  if (engine::AudioSource* sound = idleSound.Get()) sound->Stop();
  if (WheelDrive* drive = _wheelDrive.Get()) drive->Brake();
}

// Speed 10 gives 1 + 0.05 * 10 = 1.5; from speed 20 upwards the pitch is held at 2.
float Vehicle::PitchForSpeed(float speed) { return std::min(MaxPitch, BasePitch + PitchPerSpeed * speed); }

engine::Routine Vehicle::EnginePitch() {
  // Both conditions are tested again each frame, so the routine ends by itself after the player
  // leaves or the sound is gone. Without a rigidbody the speed counts as 0 and the pitch stays at
  // BasePitch.
  while (_isPlayerIn && idleSound) {
    const float speed = _rigidbody ? glm::length(_rigidbody->Velocity()) : 0.0f;
    idleSound->SetPitch(PitchForSpeed(speed));
    co_await engine::NextFrame{};
  }
}

void Vehicle::OnGameStopped() {
  if (engine::AudioSource* sound = idleSound.Get()) sound->Stop();
}

void Vehicle::OnGameResumed() {
  if (engine::AudioSource* sound = idleSound.Get(); sound && _isPlayerIn) sound->Play();
}

void Vehicle::OnCollisionEnter(const engine::Collision& collision) {
  // Whether the hit kills is the opponent's rule: only while the player drives.
  if (!collision.Collider) return;
  // The search goes up through the parents, as the struck collider may sit below the opponent's
  // root. A zombie is looked for only when no soldier is found, so one contact notifies at most
  // one opponent.
  if (auto* soldier = collision.Collider->GetComponentInParent<EnemyBehaviour>())
    soldier->OnVehicleCollision();
  else if (auto* zombie = collision.Collider->GetComponentInParent<ZombieBehaviour>())
    zombie->OnVehicleCollision();
}

}  // namespace Warden
