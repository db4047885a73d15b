/*
 * Filters a signal one sample at a time: the constructor turns cutoff and resonance into
 * coefficients, and Process combines them with remembered past samples. Samples must therefore
 * arrive in order, with a separate filter for each channel and a Reset between unrelated signals.
 */
#include "engine/audio/AudioFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

AudioFilter::AudioFilter(FilterType type, float cutoff, int sampleRate, float resonance) : _type(type) {
  float rate = static_cast<float>(std::max(sampleRate, 1));
  float fc = std::clamp(cutoff, 1.0f, rate * 0.49f);
  // At 1000 Hz and a rate of 48000 this is 1 - exp(-0.131), about 0.12: each step closes 12% of
  // the gap to the input.
  _a = 1 - std::exp(-2 * Mathf::PI * fc / rate);
  // Biquad coefficients after R. Bristow-Johnson's audio EQ cookbook.
  float w = 2 * Mathf::PI * fc / rate;
  float alpha = std::sin(w) / (2 * std::max(resonance, 0.1f));
  float cosw = std::cos(w);
  float a0 = 1 + alpha;
  if (type == FilterType::LowPass) {
    _b0 = (1 - cosw) / 2 / a0;
    _b1 = (1 - cosw) / a0;
    _b2 = _b0;
  } else if (type == FilterType::BandPass) {
    _b0 = alpha / a0;
    _b1 = 0;
    _b2 = -_b0;
  } else {
    _b0 = (1 + cosw) / 2 / a0;
    _b1 = -(1 + cosw) / a0;
    _b2 = _b0;
  }
  _a1 = -2 * cosw / a0;
  _a2 = (1 - alpha) / a0;
}

void AudioFilter::Reset() { _x1 = _x2 = _y1 = _y2 = 0; }

float AudioFilter::Process(float x) {
  switch (_type) {
    case FilterType::None:
      return x;
    case FilterType::OnePoleLowPass:
      return _y1 += _a * (x - _y1);
    case FilterType::OnePoleHighPass:
      // What the low-pass keeps is subtracted, leaving the highs.
      return x - (_y1 += _a * (x - _y1));
    case FilterType::LowPass:
    case FilterType::HighPass:
    case FilterType::BandPass: {
      float y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
      _x2 = _x1;
      _x1 = x;
      _y2 = _y1;
      _y1 = y;
      return y;
    }
  }
  return x;
}

}  // namespace engine
