#include "engine/audio/Oscillator.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

Oscillator::Oscillator(Waveform waveform, std::uint32_t seed)
    : _waveform(waveform), _seed(seed ? seed : 1), _state(_seed) {
  _noise = NextNoise();
}

void Oscillator::Reset() {
  _phase = 0;
  _state = _seed;
  _noise = NextNoise();
}

float Oscillator::NextNoise() {
  // xorshift32: our own generator, so sounds never depend on the library's.
  _state ^= _state << 13;
  _state ^= _state >> 17;
  _state ^= _state << 5;
  return static_cast<float>(_state) / 2147483647.5f - 1.0f;
}

float Oscillator::Shape() const {
  auto p = static_cast<float>(_phase);
  switch (_waveform) {
    case Waveform::Sine:
      return std::sin(2 * Mathf::PI * p);
    case Waveform::Square:
      return p < Duty ? 1.0f : -1.0f;
    case Waveform::Saw:
      return 2 * p - 1;
    case Waveform::Triangle:
      return 1 - 4 * std::fabs(p - 0.5f);
    case Waveform::Noise:
      return _noise;
  }
  return 0;
}

float Oscillator::Next(float frequency, int sampleRate) {
  float sample = Shape();
  _phase += std::fabs(frequency) / static_cast<double>(sampleRate);
  if (_phase >= 1) {
    _phase -= std::floor(_phase);
    if (_waveform == Waveform::Noise) _noise = NextNoise();
  }
  return sample;
}

}  // namespace engine
