#pragma once
// A drivable vehicle's root: whether the player is in, the engine sound and its pitch, and the
// run-over of opponents its body strikes.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/core/Subscriptions.h"

namespace engine {
class AudioSource;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Warden {

class WheelDrive;

class Vehicle : public engine::Behaviour {
 public:
  /// Engine pitch at rest; it rises with speed up to MaxPitch.
  static constexpr float BasePitch = 1;
  /// Pitch added per unit per second of speed.
  static constexpr float PitchPerSpeed = 0.05f;
  static constexpr float MaxPitch = 2;

  /// Where the player is held while driving (position and rotation).
  engine::Ref<engine::Transform> playerSit;
  /// Where the player is put on leaving.
  engine::Ref<engine::Transform> playerStand;
  /// Engine sound, played while the player is in; optional.
  engine::Ref<engine::AudioSource> idleSound;

  /// The player is driving this vehicle.
  bool IsPlayerIn() const { return _isPlayerIn; }
  /// The body of the vehicle (taken when created).
  engine::Rigidbody* Body() const { return _rigidbody.Get(); }

  /// The player boards: engine sound on, brakes released, pitch follows the speed.
  void PlayerGetIn();
  /// The player leaves: engine sound off, parking brake on.
  void PlayerGetOut();
  /// The engine pitch for a body speed, units per second.
  static float PitchForSpeed(float speed);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  Corvid::Subscriptions _subscriptions;
  engine::Routine EnginePitch();
  void OnGameStopped();
  void OnGameResumed();

  engine::Ref<engine::Rigidbody> _rigidbody;
  engine::Ref<WheelDrive> _wheelDrive;
  engine::RoutineHandle _pitchRoutine;
  bool _isPlayerIn = false;
};

}  // namespace Warden
