#pragma once
// Low-, high- and band-pass filters for synthesized sound: a gentle one-pole or a steeper biquad.

namespace engine {

enum class FilterType {
  None,             ///< passes everything
  OnePoleLowPass,   ///< −6 dB per octave above the cutoff
  OnePoleHighPass,  ///< −6 dB per octave below the cutoff
  LowPass,          ///< biquad, −12 dB per octave, resonance at the cutoff
  HighPass,         ///< biquad, −12 dB per octave, resonance at the cutoff
  BandPass,         ///< biquad around the cutoff, 0 dB at its centre; resonance narrows it
};

class AudioFilter {
 public:
  /// `cutoff` in Hz (kept below half the sample rate); `resonance` is the biquad's Q (0.707 flat).
  AudioFilter(FilterType type, float cutoff, int sampleRate, float resonance = 0.7071f);

  /// Filters the next sample.
  float Process(float sample);
  /// Forgets the past samples.
  void Reset();

 private:
  FilterType _type;
  float _a = 0;                                       // one-pole smoothing factor
  float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;  // biquad, normalised by a0
  float _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

}  // namespace engine
