#pragma once
// A periodic signal generator, one sample at a time; deterministic for a given seed. Square, saw
// and triangle are band-limited: no partial above half the sample rate, so nothing folds back.
#include <cstdint>

#include "engine/audio/Waveform.h"

namespace engine {

class Oscillator {
 public:
  /// `seed` drives the noise waveform only; the same seed gives the same noise.
  explicit Oscillator(Waveform waveform, std::uint32_t seed = 1);

  /// Fraction of a square wave's period spent high, 0..1 (default 0.5).
  float Duty = 0.5f;

  /// The next sample in −1..1 at `frequency` Hz for a signal of `sampleRate` samples per second
  /// (a pitched tone at or above half the rate is silent: it could only be heard folded back).
  float Next(float frequency, int sampleRate);
  /// Back to phase 0 and the first noise value.
  void Reset();

 private:
  /// The waveform at the current phase for a tone whose top allowed harmonic is `room`.
  float Shape(double room) const;
  float NextNoise();

  Waveform _waveform;
  std::uint32_t _seed, _state;
  double _phase = 0;  // 0..1 of the current period
  float _noise = 0;
};

}  // namespace engine
