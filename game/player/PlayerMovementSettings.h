#pragma once
// How fast the player moves and jumps (speeds in units per second).

namespace Warden {

struct PlayerMovementSettings {
  /// Planar speed while not grounded.
  float AirSpeed = 5;
  /// Upward speed during the jump phase.
  float JumpSpeed = 8;
  /// Seconds of the upward phase.
  float JumpTime = 0.25f;
  /// The animation moves the body on the ground instead of the speeds.
  bool ApplyRootMotion = false;
  /// Forward/back speed while walking.
  float ForwardSpeed = 4;
  /// Sideways speed standing.
  float StrafeSpeed = 4;
  /// Forward/back speed while running.
  float SprintSpeed = 7;
  /// Forward/back speed while crouching.
  float CrouchForwardSpeed = 2.5f;
  /// Sideways speed while crouching.
  float CrouchStrafeSpeed = 2.5f;
};

}  // namespace Warden
