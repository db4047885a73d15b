#pragma once
// A person's hand on the mouse: the turn speeds up and slows down like a spring, is capped, runs
// a little past the target and settles back, and ends a degree or two off where it meant to be.
#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace Warden {

class HumanHand {
 public:
  /// Natural frequency of the hand's spring, radians per second.
  static constexpr float Frequency = 14;
  /// Damping ratio: below 1, so a quick turn overshoots by about a tenth and settles.
  static constexpr float Damping = 0.55f;
  /// Fastest turn the hand makes, degrees per second.
  static constexpr float MaxTurnSpeed = 360;
  /// Share of the pitch error fed per frame (the camera eases into its pitch itself).
  static constexpr float PitchGain = 0.1f;
  /// How far off the hand ends, degrees (the size of the error, drawn uniformly).
  static constexpr float MinError = 1, MaxError = 2;
  /// How close to the meant direction counts as on it, degrees; and how slow the hand must be,
  /// degrees per second.
  static constexpr float SettleTolerance = 0.5f, SettleSpeed = 20;
  /// The error drifts to a new one this often, seconds.
  static constexpr double ErrorSeconds = 0.7;

  /// `seed`: of the errors.
  explicit HumanHand(std::uint32_t seed) : _random(seed) {}

  /// Mouse motion (pixels, x right, y up) of a frame of `dt` seconds at `now` that moves a camera
  /// looking along `forward` toward `wanted`, off by the hand's current error, when a pixel turns
  /// the view by `degreesPerPixel` (the desktop scheme's). Nothing in a paused frame.
  engine::Vector2 MouseDelta(const engine::Vector3& forward, const engine::Vector3& wanted, float dt, double now,
                             engine::Vector2 degreesPerPixel);
  /// Whether a camera looking along `forward` is where the hand means to be on `wanted`: within
  /// SettleTolerance of it, off by the error, and the hand nearly still.
  bool Settled(const engine::Vector3& forward, const engine::Vector3& wanted) const;
  /// Starts a new aim: a fresh error (a new target is never aimed at with the old one).
  void NewTarget(double now);
  /// The hand's current error, degrees (yaw right, pitch up).
  engine::Vector2 Error() const { return _error; }

 private:
  void DrawError(double now);

  std::mt19937 _random;
  float _yawSpeed = 0;  // degrees per second
  engine::Vector2 _error{0};
  double _nextError = -1;
};

}  // namespace Warden
