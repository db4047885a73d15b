#pragma once
// The shapes an oscillator can make.

namespace engine {

enum class Waveform {
  Sine,      ///< pure tone
  Square,    ///< hollow, buzzy (duty cycle set on the oscillator)
  Saw,       ///< bright, rising ramp
  Triangle,  ///< soft, between sine and square
  Noise,     ///< a new random level `frequency` times a second (white at the sample rate)
};

}  // namespace engine
