#pragma once
// How loud a sound is to the ear, as one figure, so sounds of any shape can be set to a level.
#include <span>

namespace engine {

class Loudness {
 public:
  /// Seconds of one short-term window: about how long the ear sums a sound's energy.
  static constexpr float Window = 0.1f;
  /// Seconds between the starts of neighbouring windows.
  static constexpr float Hop = 0.025f;
  /// Windows this many dB under the loudest are left out, so pauses and tails do not count.
  static constexpr float Gate = 20;
  /// What silence reads.
  static constexpr float Silence = -200;

  /// The level in dB of the mean square, A-weighted (a steady full-scale 1 kHz sine reads −3.0):
  /// the power mean of the windows' A-weighted mean squares, gated. The A curve is followed
  /// within 0.3 dB up to 6 kHz.
  static float Level(std::span<const float> samples, int sampleRate);
  /// Power gain of the A curve at `hz` as applied here (1 at 1 kHz).
  static float AWeight(float hz, int sampleRate);
};

}  // namespace engine
