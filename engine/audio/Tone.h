#pragma once
// One synthesized sound: an oscillator shaped by an envelope, swept in pitch and filtered.
// Every sound effect of the game is one Tone or a mix of a few.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioFilter.h"
#include "engine/audio/Envelope.h"
#include "engine/audio/Waveform.h"

namespace engine {

struct Tone {
  Waveform Shape = Waveform::Sine;
  /// Starting pitch in Hz (for noise: new random levels per second).
  float Frequency = 440;
  /// Pitch in Hz at the end of the sound, reached exponentially; 0 keeps Frequency.
  float EndFrequency = 0;
  /// Seconds the note is held; the envelope's release follows.
  float Duration = 0.2f;
  Envelope Amplitude{};
  /// Peak level 0..1.
  float Volume = 1;
  /// Square waves: fraction of the period spent high.
  float Duty = 0.5f;
  FilterType Filter = FilterType::None;
  /// Filter cutoff in Hz.
  float Cutoff = 2000;
  /// Biquad Q (0.707 flat).
  float Resonance = 0.7071f;
  /// Noise seed: the same seed gives the same sound.
  std::uint32_t Seed = 1;

  /// Seconds of sound: Duration plus the release.
  float Length() const;
  /// Samples Render makes at `sampleRate` Hz (0 for bad settings too).
  size_t SampleCount(int sampleRate) const;
  /// Mono samples at `sampleRate` Hz; bad settings log an error naming them and give none.
  std::vector<float> Render(int sampleRate) const;

 private:
  bool Check(int sampleRate) const;
};

}  // namespace engine
