#pragma once
// How a force added to a rigidbody is interpreted.

namespace engine {

enum class ForceMode {
  Force,           ///< newtons, applied over the next fixed step
  Acceleration,    ///< m/s², applied over the next fixed step regardless of mass
  Impulse,         ///< newton-seconds, applied at once
  VelocityChange,  ///< m/s, applied at once regardless of mass
};

}  // namespace engine
